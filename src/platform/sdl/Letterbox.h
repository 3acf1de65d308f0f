#pragma once

#include "engine/Geometry.h"

namespace platform {

/// The game's picture in a window of any shape: as large as fits, centred between bars.
class Letterbox {
 public:
  Letterbox(engine::Size picture, engine::Size window);

  /// In whole window units from the window's top left.
  engine::Rect area() const { return area_; }
  /// From window units, y down, to the picture's points, y up.
  engine::Vec2 toPicture(engine::Vec2 inWindow) const;

 private:
  engine::Size picture_;
  engine::Rect area_;
};

}  // namespace platform
