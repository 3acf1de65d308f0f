#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace platform {

/// Pixels in memory: rows from the top, straight alpha.
class Bitmap {
 public:
  /// No picture of ours comes near this; a file that claims more is damaged.
  static constexpr int kLongestSide = 4096;

  Bitmap(int width, int height);

  /// Nothing unless the file is a whole PNG or JPEG picture.
  static std::optional<Bitmap> read(const std::filesystem::path& file);
  bool writePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  int bytesPerRow() const { return width_ * static_cast<int>(sizeof(engine::Color)); }
  engine::Color* data() { return pixels_.data(); }
  engine::Color& at(int x, int y) { return pixels_[y * width_ + x]; }
  const engine::Color& at(int x, int y) const { return pixels_[y * width_ + x]; }
  bool isOpaque() const;

  /// Half as wide and high, rounded up. A pixel counts by its alpha.
  Bitmap halved() const;
  /// Gives invisible pixels a visible neighbour's colour, which smooth filtering mixes in at edges.
  void bleedEdges();

 private:
  int width_;
  int height_;
  std::vector<engine::Color> pixels_;
};

}  // namespace platform
