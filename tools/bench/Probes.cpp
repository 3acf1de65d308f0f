/*
 * Supplies what the benchmarks read from outside the game: a wait for the renderer, and memory
 * figures from Linux's /proc.
 */
#include "bench/Probes.h"

#include <SDL.h>

#include <fstream>
#include <string>

namespace bench {
namespace {

double megabytesOf(std::string_view field) {
  std::ifstream status("/proc/self/status");
  // In `VmRSS:   20480 kB` stod skips the blanks and stops at the unit, which gives 20480 / 1024 =
  // 20. Without such a line the answer is 0.
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

}  // namespace

void finishFrame() {
  // SDL numbers its windows from 1 each time it is started.
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
  constexpr SDL_Rect kOnePixel{0, 0, 1, 1};
  Uint32 pixel = 0;
  // Reading a pixel back makes the renderer complete its queued drawing first; a single one keeps
  // the copy itself cheap.
  SDL_RenderReadPixels(renderer, &kOnePixel, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

double residentMegabytes() { return megabytesOf("VmRSS:"); }
double peakMegabytes() { return megabytesOf("VmHWM:"); }

}  // namespace bench
