/*
 * Fits the picture by the smaller ratio of the sides, and maps window positions back through the
 * same rectangle.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox::Letterbox(engine::Size picture, engine::Size window) : picture_(picture) {
  // A picture of 320 by 480 in a window of 800 by 600 scales by 1.25 to 400 by 600, with its left
  // edge at 200.
  const float scale = std::min(window.width / picture.width, window.height / picture.height);
  area_.size = {std::max(1.0f, std::round(picture.width * scale)),
                std::max(1.0f, std::round(picture.height * scale))};
  area_.origin = {std::floor((window.width - area_.size.width) / 2),
                  std::floor((window.height - area_.size.height) / 2)};
}

engine::Vec2 Letterbox::toPicture(engine::Vec2 inWindow) const {
  const engine::Vec2 offset = inWindow - area_.origin;
  return picture_.at(offset.x / area_.size.width, 1 - offset.y / area_.size.height);
}

}  // namespace platform
