#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

enum class Blend { Normal, Add };
enum class Filter { Smooth, Nearest };

/// A picture as its display keeps it.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size pixelSize() const = 0;
};

/// One rectangle of a texture, or of plain colour, on its way to the screen.
struct Quad {
  /// Null for plain colour.
  Texture* texture = nullptr;
  /// In pixels from the texture's top left.
  Rect pixels;
  /// In window points, y up: bottom left, bottom right, top right, top left of the picture.
  std::array<Vec2, 4> corners;
  Color color;
  Blend blend = Blend::Normal;
  Filter filter = Filter::Smooth;
};

/// Bits per channel that the application asks of the surface it draws on.
struct SurfaceFormat {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

/// The screen.
class Display {
 public:
  virtual ~Display() = default;

  /// Has effect only before `open`.
  virtual void setSurfaceFormat(const SurfaceFormat& format) = 0;
  virtual bool isOpen() const = 0;
  /// `screenSize` holds unless the display was made for a size of its own.
  virtual void open(std::string_view title, Size screenSize) = 0;
  /// The device's screen in pixels. It never changes, however the window is resized.
  virtual Size screenSize() const = 0;

  /// Null for a missing or damaged file. This alone may be called from any thread.
  virtual std::unique_ptr<Texture> loadTexture(const std::filesystem::path& file) = 0;

  /// `windowSize` points fill the screen.
  virtual void beginFrame(Size windowSize) = 0;
  virtual void draw(const Quad& quad) = 0;
  virtual void endFrame() = 0;
};

}  // namespace engine
