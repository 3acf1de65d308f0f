/*
 * Measures the least that a frame of this size can cost: one background and two full boards of
 * blended squares, drawn with bare SDL calls. The window and the textures are made once, outside
 * the timed part, and everything is torn down at the end so that the next benchmark starts SDL
 * afresh.
 */
#include <SDL.h>

#include <stdexcept>
#include <vector>

#include "bench/Benchmarks.h"
#include "bench/Probes.h"

namespace bench {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr int kBoardSide = 9;
constexpr int kCellSide = 50;

/// Exactly as large as it is shown, which is the least work there can be.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height, SDL_Color color) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  const std::vector<SDL_Color> pixels(width * height, color);
  // The pitch is in bytes: four to a pixel, as both SDL_Color and the RGBA32 format have it.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * sizeof color);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // An opaque picture needs no blending, which would only add work.
  SDL_SetTextureBlendMode(texture, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

void drawBoardOf(SDL_Renderer* renderer, SDL_Texture* piece) {
  for (int i = 0; i < kBoardSide * kBoardSide; ++i) {
    // The board is centred, with margins of (480 - 450) / 2 = 15 and (800 - 450) / 2 = 175. Piece
    // 10 is in column 1 of row 1, so at 65, 225.
    const SDL_Rect place{(kWidth - kBoardSide * kCellSide) / 2 + i % kBoardSide * kCellSide,
                         (kHeight - kBoardSide * kCellSide) / 2 + i / kBoardSide * kCellSide,
                         kCellSide, kCellSide};
    SDL_RenderCopy(renderer, piece, nullptr, &place);
  }
}

}  // namespace

void floor(benchmark::State& state) {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  SDL_Texture* background = makeTexture(renderer, kWidth, kHeight, {90, 160, 220, 255});
  SDL_Texture* cell = makeTexture(renderer, kCellSide, kCellSide, {40, 40, 80, 128});
  SDL_Texture* candy = makeTexture(renderer, kCellSide, kCellSide, {240, 60, 90, 200});

  for (auto _ : state) {
    state.SetIterationTime(secondsTakenBy([&] {
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, background, nullptr, nullptr);
      drawBoardOf(renderer, cell);
      drawBoardOf(renderer, candy);
      SDL_RenderPresent(renderer);
      // Inside the timed part, so that drawing which is still queued after the present is counted
      // too.
      finishFrame();
    }));
  }
  state.counters["peak_MB"] = peakMegabytes();

  // This frees the three textures as well.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace bench
