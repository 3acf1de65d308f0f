#pragma once

#include "engine/Display.h"
#include "engine/Frame.h"

namespace engine {

/// How a frame is laid on.
struct Brush {
  Color tint{};
  Blend blend = Blend::Normal;
  Filter filter = Filter::Smooth;
};

/// Draws in one space at one opacity, leaving out whatever would not be seen.
class Painter {
 public:
  /// Draws in window points.
  Painter(Display& display, Size windowSize) : display_(&display), windowSize_(windowSize) {}

  /// A painter for a space that is placed inside this one's.
  Painter within(const Transform& placement, float opacity = 1) const;

  /// The frame at its own size, with its bottom left at `corner`.
  void draw(const Frame& frame, Vec2 corner = {}, const Brush& brush = {}) const;
  /// Only that fraction of the frame's width.
  void drawLeftPart(const Frame& frame, float fraction, const Brush& brush) const;
  void fill(const Rect& area, Color color) const;

 private:
  void send(Texture* texture, const Rect& pixels, const Rect& area, const Brush& brush) const;
  bool shows(const std::array<Vec2, 4>& corners) const;

  Display* display_;
  Size windowSize_;
  Transform toWindow_;
  float opacity_ = 1;
};

}  // namespace engine
