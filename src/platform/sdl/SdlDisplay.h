#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Display.h"
#include "platform/sdl/Bitmap.h"
#include "platform/sdl/TextureBudget.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class QuadRenderer;

/// The device's screen, shown in a desktop window of any size.
class SdlDisplay final : public engine::Display {
 public:
  enum class Mode {
    Window,
    /// Needs no desktop, and draws a frame only when it is captured.
    Offscreen,
  };

  /// Null, after one error line, when there is nothing to draw on. Without a `screenSize` the
  /// screen is as large as `open` says.
  static std::unique_ptr<SdlDisplay> create(Mode mode, std::optional<engine::Size> screenSize);
  ~SdlDisplay() override;

  void setSurfaceFormat(const engine::SurfaceFormat& format) override;
  bool isOpen() const override { return renderer_ != nullptr; }
  /// A failure is logged and leaves the display closed.
  void open(std::string_view title, engine::Size screenSize) override;
  engine::Size screenSize() const override { return screenSize_.value_or(engine::Size{}); }

  std::unique_ptr<engine::Texture> loadTexture(const std::filesystem::path& file) override;

  void beginFrame(engine::Size windowSize) override;
  void draw(const engine::Quad& quad) override { frame_.push_back(quad); }
  void endFrame() override;

  /// The last frame at the size of the device's screen, whatever the window's.
  std::optional<Bitmap> captureFrame();
  bool saveFrame(const std::filesystem::path& pngFile);

  /// The desktop window's size, in the units of mouse positions.
  engine::Size desktopWindowSize() const;

 private:
  SdlDisplay(Mode mode, std::optional<engine::Size> screenSize);

  engine::Size initialWindowSize() const;
  /// The pixels that the frame is drawn to.
  engine::Rect drawingArea() const;
  void render(engine::Rect area);

  Mode mode_;
  std::optional<engine::Size> screenSize_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<QuadRenderer> quadRenderer_;
  TextureBudget budget_;
  /// The texture level of a sprite at scale 1; read by the threads that load pictures.
  std::atomic<int> usualLevel_ = 0;
  engine::Size framePoints_;
  std::vector<engine::Quad> frame_;
};

}  // namespace platform
