#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

class Texture;

inline constexpr float kPixelsPerPoint = 2;

/// A named rectangle of a texture. Frames belong to the asset cache and live as long as it does.
struct Frame {
  /// The name in its sheet, or the name of the picture file.
  std::string name;
  /// Null for a blank frame, which draws nothing.
  Texture* texture = nullptr;
  /// In pixels from the texture's top left.
  Rect pixels;

  Size size() const {
    return {pixels.size.width / kPixelsPerPoint, pixels.size.height / kPixelsPerPoint};
  }

  /// Stands in for a missing picture. It has a size, so that layouts and hit tests still work.
  static const Frame& blank();
};

}  // namespace engine
