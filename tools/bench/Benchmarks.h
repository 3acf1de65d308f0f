#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// SDL alone drawing a background, 81 cells and 81 candies: what the rest is measured against.
void floor(benchmark::State& state);

/// Step and draw of a full resting board with its HUD.
void frameRest(benchmark::State& state);
/// A frame of the blast of two colour bombs, from the swap to the next rest.
void frameBlast(benchmark::State& state);
/// A headless step, over whole played levels.
void step(benchmark::State& state);
/// Building a level's scene with warm caches.
void levelStart(benchmark::State& state);
/// Plays 200 levels, and then shows every screen and picture. Only its counters matter.
void memory(benchmark::State& state);

}  // namespace bench
