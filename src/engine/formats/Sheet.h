#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Frame.h"

namespace engine {

/// Named rectangles of one picture. The asset cache gives the frames their texture.
struct Sheet {
  std::string image;
  std::vector<Frame> frames;
};

/// A sheet whose frames are named by their characters.
struct Font {
  Sheet glyphs;
  /// In pixels.
  float spacing = 0;
};

// Both throw FormatError.
Sheet readSheet(std::string_view text);
Font readFont(std::string_view text);

}  // namespace engine
