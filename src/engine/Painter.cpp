/*
 * Turns rectangles in a painter's own space into quads in window points. The drawing calls all end
 * in `send`, which places the corners, works the opacity into the alpha and passes on what `shows`
 * accepts. Nesting goes through `within`, which changes a copy, so the outer painter can still be
 * used for siblings.
 */
#include "engine/Painter.h"

#include <algorithm>

namespace engine {
namespace {

/// Only a damaged file puts a corner further from the window, and no display should meet one.
constexpr float kFarthestCorner = 30'000;

bool isWithinReach(Vec2 corner) {
  return std::abs(corner.x) < kFarthestCorner && std::abs(corner.y) < kFarthestCorner;
}

}  // namespace

Painter Painter::within(const Transform& placement, float opacity) const {
  Painter inner = *this;
  inner.toWindow_ = toWindow_ * placement;
  // Opacities multiply down the nesting: 0.5 inside 0.5 gives 0.25. NaN fails the comparison and
  // counts as 0.
  inner.opacity_ *= opacity > 0 ? std::min(opacity, 1.0f) : 0;
  return inner;
}

void Painter::draw(const Frame& frame, Vec2 corner, const Brush& brush) const {
  if (frame.texture) send(frame.texture, frame.pixels, {corner, frame.size()}, brush);
}

void Painter::drawLeftPart(const Frame& frame, float fraction, const Brush& brush) const {
  Rect pixels = frame.pixels;
  Rect area{{}, frame.size()};
  // Both rectangles shrink alike, so the picture is cropped and not squeezed.
  pixels.size.width *= fraction;
  area.size.width *= fraction;
  if (frame.texture) send(frame.texture, pixels, area, brush);
}

void Painter::fill(const Rect& area, Color color) const { send(nullptr, {}, area, {color}); }

void Painter::send(Texture* texture, const Rect& pixels, const Rect& area,
                   const Brush& brush) const {
  Quad quad{texture, pixels, toWindow_.corners(area), brush.tint, brush.blend, brush.filter};
  quad.color.a = static_cast<std::uint8_t>(std::lround(brush.tint.a * opacity_));
  if (quad.color.a > 0 && shows(quad.corners)) display_->draw(quad);
}

bool Painter::shows(const std::array<Vec2, 4>& corners) const {
  // Comes first because NaN corners fail it too, before any box is built from them.
  if (!std::all_of(corners.begin(), corners.end(), isWithinReach)) return false;
  const auto [low, size] = Rect::around(corners);
  return size.width > 0 && low.x < windowSize_.width && low.x + size.width > 0 && size.height > 0 &&
         low.y < windowSize_.height && low.y + size.height > 0;
}

}  // namespace engine
