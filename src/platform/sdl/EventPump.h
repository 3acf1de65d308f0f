#pragma once

union SDL_Event;

namespace engine {
class Application;
class Stage;
}  // namespace engine

namespace platform {

class SdlDisplay;

/// Turns what happens to the window into what happens to a phone.
class EventPump {
 public:
  EventPump(const SdlDisplay& display, engine::Stage& stage, engine::Application& application);

  /// Handles the events that have arrived.
  void poll();
  /// Sleeps until an event arrives, and handles it.
  void wait();
  /// Ends a `wait` from another thread. The display must exist.
  static void wake();

  /// The window was closed, or the process was asked to end.
  bool isClosed() const { return closed_; }
  bool isInBackground() const { return inBackground_; }

 private:
  void handle(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void setInBackground(bool inBackground);

  const SdlDisplay& display_;
  engine::Stage& stage_;
  engine::Application& application_;
  bool touching_ = false;
  /// What SDL believes of the mouse's left button, as its own events tell it. While it believes
  /// the button held it drops every press of it, as after a release that the window did not hear:
  /// one while the window was minimised, or one outside it after that.
  bool heldForSdl_ = false;
  bool inBackground_ = false;
  bool closed_ = false;
};

}  // namespace platform
