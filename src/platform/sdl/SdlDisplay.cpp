#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <string>

#include "engine/Frame.h"
#include "engine/Log.h"
#include "platform/posix/MutedStandardError.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/QuadRenderer.h"
#include "platform/sdl/SdlTexture.h"

namespace platform {
namespace {

using engine::Size;

/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestWindowSide = 120;

Size sizeOf(int width, int height) {
  return {static_cast<float>(width), static_cast<float>(height)};
}

int levelAtScaleOne(Size points, engine::Rect pixels) {
  return SdlTexture::levelFor(engine::kPixelsPerPoint * points.width / pixels.size.width);
}

/// Left alone, the C library soon keeps pictures on its heap, and cannot give the holes back.
void keepLargeBlocksOffTheHeap() {
#ifdef M_MMAP_THRESHOLD
  constexpr int kLargeBlockBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // That alone would have the heap shrink and grow again in every frame of a software driver.
  constexpr int kSpareHeapBytes = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
#endif
}

bool startVideo(SdlDisplay::Mode mode) {
  if (mode == SdlDisplay::Mode::Offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const MutedStandardError muted;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // Finding no desktop, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver == "offscreen" || driver == "dummy";
  return !invisible || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::create(Mode mode, std::optional<Size> screenSize) {
  if (!startVideo(mode)) {
    SDL_Quit();
    engine::logError("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    return nullptr;
  }
  keepLargeBlocksOffTheHeap();
  return std::unique_ptr<SdlDisplay>(new SdlDisplay(mode, screenSize));
}

SdlDisplay::SdlDisplay(Mode mode, std::optional<Size> screenSize)
    : mode_(mode), screenSize_(screenSize) {}

SdlDisplay::~SdlDisplay() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlDisplay::setSurfaceFormat(const engine::SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

void SdlDisplay::open(std::string_view title, Size screenSize) {
  if (!screenSize_) screenSize_ = screenSize;
  const Size size = initialWindowSize();
  // Hidden at first, because choosing a renderer may make SDL create the window a second time.
  window_ =
      SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.width), static_cast<int>(size.height),
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    engine::logError("cannot open a window: %s", SDL_GetError());
    return;
  }
  quadRenderer_ = std::make_unique<QuadRenderer>(renderer_);
  // Until the first frame tells better, the screen that the game asked for is its size in points.
  usualLevel_ = levelAtScaleOne(screenSize, drawingArea());
  SDL_SetWindowMinimumSize(window_, kSmallestWindowSide, kSmallestWindowSide);
  // With text input on, an input method could take Escape for itself.
  SDL_StopTextInput();
  if (mode_ == Mode::Window) SDL_ShowWindow(window_);
}

Size SdlDisplay::initialWindowSize() const {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screenSize();
  const engine::Vec2 room = sizeOf(desktop.w, desktop.h).at(kShareOfDesktop, kShareOfDesktop);
  const Size limit{std::min(room.x, screenSize().width), std::min(room.y, screenSize().height)};
  return Letterbox(screenSize(), limit).area().size;
}

Size SdlDisplay::desktopWindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return sizeOf(width, height);
}

engine::Rect SdlDisplay::drawingArea() const {
  if (mode_ == Mode::Offscreen) return {{}, screenSize()};
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Letterbox(screenSize(), sizeOf(width, height)).area();
}

std::unique_ptr<engine::Texture> SdlDisplay::loadTexture(const std::filesystem::path& file) {
  return SdlTexture::load(file, usualLevel_, budget_);
}

void SdlDisplay::beginFrame(Size windowSize) {
  framePoints_ = windowSize;
  frame_.clear();
}

void SdlDisplay::endFrame() {
  const engine::Rect area = drawingArea();
  usualLevel_ = levelAtScaleOne(framePoints_, area);
  if (mode_ == Mode::Offscreen) return;
  render(area);
  SDL_RenderPresent(renderer_);
}

void SdlDisplay::render(engine::Rect area) {
  quadRenderer_->render(frame_, framePoints_, area);
  budget_.endFrame();
}

std::optional<Bitmap> SdlDisplay::captureFrame() {
  Bitmap bitmap(static_cast<int>(screenSize().width), static_cast<int>(screenSize().height));
  SDL_Texture* target = SDL_CreateTexture(
      renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, bitmap.width(), bitmap.height());
  if (!target) return std::nullopt;
  SDL_SetRenderTarget(renderer_, target);
  render({{}, screenSize()});
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.data(),
                                         bitmap.bytesPerRow()) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  if (!read) return std::nullopt;
  return bitmap;
}

bool SdlDisplay::saveFrame(const std::filesystem::path& pngFile) {
  const std::optional<Bitmap> bitmap = captureFrame();
  return bitmap && bitmap->writePng(pngFile);
}

}  // namespace platform

// The libraries that SDL loads must not be reported as leaks of ours.
#ifdef __SANITIZE_ADDRESS__
extern "C" {
/// Once the graphics driver is unloaded, all that its globals held looks leaked.
[[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }
/// D-Bus loses a buffer of its own.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libdbus"; }
[[gnu::visibility("default")]] const char* __lsan_default_options() {
  return "print_suppressions=0";
}
}
#endif
