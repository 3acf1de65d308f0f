/*
 * Turns quads into triangles in viewport pixels and gathers neighbours of equal texture, blend
 * mode and filter into one SDL call. `render` clears the target and passes the quads through `add`
 * in order; `add` flushes the pending batch when the material changes, and a last `flush` draws
 * the rest. Only consecutive quads are merged, so later ones still cover earlier ones.
 */
#include "platform/sdl/QuadRenderer.h"

#include <array>
#include <cmath>

#include "platform/sdl/SdlTexture.h"

namespace platform {
namespace {

using engine::Quad;
using engine::Vec2;

/// Where each corner of a quad lies in its rectangle of the texture, whose y points down.
constexpr std::array<Vec2, 4> kCornersInTexture{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
constexpr std::array<int, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};

// The cross product of two sides; corner 2 is not looked at, so the result holds for
// parallelograms.
float areaOf(const std::array<Vec2, 4>& corners) {
  const Vec2 along = corners[1] - corners[0];
  const Vec2 up = corners[3] - corners[0];
  return std::abs(along.x * up.y - along.y * up.x);
}

SDL_BlendMode blendModeOf(const Quad& quad, const SdlTexture* texture) {
  if (quad.blend == engine::Blend::Add) return SDL_BLENDMODE_ADD;
  // Blending is left out only when nothing behind can show through; a quad without a texture
  // blends even at full alpha.
  const bool covers = quad.color.a == 255 && texture && texture->isOpaque();
  return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

void QuadRenderer::render(std::span<const Quad> quads, engine::Size points, engine::Rect area) {
  const SDL_Rect viewport{static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                          static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // The clear ignores the viewport, so the bars turn black as well.
  SDL_RenderClear(renderer_);

  // Flips y, which points up in the game and down in SDL: y = 0 lands on the area's bottom edge.
  // The area's own origin is left out because the viewport adds it.
  const engine::Transform toPixels{.xAxis = {area.size.width / points.width, 0},
                                   .yAxis = {0, -area.size.height / points.height},
                                   .origin = {0, area.size.height}};
  for (const Quad& quad : quads) add(quad, toPixels);
  flush();
}

void QuadRenderer::add(const Quad& quad, const engine::Transform& toPixels) {
  std::array<Vec2, 4> corners = quad.corners;
  for (Vec2& corner : corners) corner = toPixels.apply(corner);
  const float area = areaOf(corners);
  // A collapsed quad has area 0, by which the shrink below would divide; infinite and NaN areas
  // are dropped too.
  if (!std::isnormal(area)) return;

  auto* texture = static_cast<SdlTexture*>(quad.texture);
  Material material{.blend = blendModeOf(quad, texture)};
  engine::Size span{1, 1};
  if (texture) {
    // The root turns a ratio of areas into one of sides: 256 by 256 pixels shown at 64 by 64 give
    // 4, which is level 2.
    const float shrink = std::sqrt(quad.pixels.size.width * quad.pixels.size.height / area);
    const SdlTexture::Level* level = texture->level(renderer_, SdlTexture::levelFor(shrink));
    if (!level) return;
    span = level->span;
    material.texture = level->texture;
    if (quad.filter == engine::Filter::Nearest) material.filter = SDL_ScaleModeNearest;
  }
  // The old batch must go out before its material is replaced, and before the indices below count
  // from the vertices in store.
  if (material != material_) flush();
  material_ = material;

  for (const int corner : kTwoTriangles) {
    // The second quad of a batch starts at vertex 4 and gets 4, 5, 6, 4, 6, 7.
    indices_.push_back(static_cast<int>(vertices_.size()) + corner);
  }
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Quads name pixels of the whole picture at every level, so they are divided by the level's
    // span and not by the size of its texture.
    const Vec2 pixel =
        quad.pixels.origin + quad.pixels.size.at(kCornersInTexture[i].x, kCornersInTexture[i].y);
    vertices_.push_back({.position = {corners[i].x, corners[i].y},
                         .color = {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                         .tex_coord = {pixel.x / span.width, pixel.y / span.height}});
  }
}

void QuadRenderer::flush() {
  if (vertices_.empty()) return;
  if (material_.texture) {
    SDL_ScaleMode filter = material_.filter;
    SDL_GetTextureScaleMode(material_.texture, &filter);
    if (filter != material_.filter) {
      // The filter changes at once, also for the draws that SDL still has in its queue.
      SDL_RenderFlush(renderer_);
      SDL_SetTextureScaleMode(material_.texture, material_.filter);
    }
    // SDL notes the blend mode in each queued draw, unlike the filter, so this needs no flush.
    // Without a texture it takes the renderer's mode instead.
    SDL_SetTextureBlendMode(material_.texture, material_.blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, material_.blend);
  }
  SDL_RenderGeometry(renderer_, material_.texture, vertices_.data(),
                     static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
