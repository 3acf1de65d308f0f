#pragma once

#include "board/CandyKinds.h"

namespace autoplay {

/// What a crushed candy of one of the five colours scores. Not taken from the game, because the
/// game's score is checked against it.
constexpr int pointsFor(int color, CandyType type) {
  constexpr int kPointsPerColor = 50;
  constexpr int kSpecialFactor = 3;
  return kPointsPerColor * (color + 1) * (type == TYPE_COMMON ? 1 : kSpecialFactor);
}

}  // namespace autoplay
