#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/Display.h"

namespace platform {

/// Draws quads with as few calls as their order allows.
class QuadRenderer {
 public:
  explicit QuadRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Clears the render target and shows `points` of the game's space in its pixels `area`.
  void render(std::span<const engine::Quad> quads, engine::Size points, engine::Rect area);

 private:
  /// What the quads of one call have in common.
  struct Material {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode filter = SDL_ScaleModeLinear;

    bool operator==(const Material&) const = default;
  };

  void add(const engine::Quad& quad, const engine::Transform& toPixels);
  void flush();

  SDL_Renderer* renderer_;
  Material material_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
