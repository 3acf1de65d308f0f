#pragma once

namespace engine {

/// The game as the platform sees it. The one instance makes itself known when it is constructed.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  /// Null until one has been made.
  static Application* instance();

  /// Before the display is opened.
  virtual void onConfigureSurface() = 0;
  /// Opens the display and runs the first scene.
  virtual bool onLaunch() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

}  // namespace engine
