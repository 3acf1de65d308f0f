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
  EventPump(const SdlDisplay& display, engine::Stage& stage, engine::Application& application)
      : display_(display), stage_(stage), application_(application) {}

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
  /// A motion with the button held, which stands for the press that SDL dropped.
  bool isMissedPress(const SDL_Event& event) const;
  void setInBackground(bool inBackground);

  const SdlDisplay& display_;
  engine::Stage& stage_;
  engine::Application& application_;
  bool touching_ = false;
  /// The button was held when the window went away. A minimised window hears no release, and
  /// until SDL has heard one it drops every press of that button, as if it were still held.
  bool releaseMissed_ = false;
  bool inBackground_ = false;
  bool closed_ = false;
};

}  // namespace platform
