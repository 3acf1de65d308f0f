#pragma once

#include <atomic>
#include <memory>

#include "engine/Engine.h"
#include "platform/desktop/Options.h"
#include "platform/openal/OpenAlAudio.h"
#include "platform/posix/SystemClock.h"
#include "platform/sdl/SdlDisplay.h"

namespace platform {

class EventPump;

/// The game on the real devices, for the plain program and for the Java activity alike.
class GameHost {
 public:
  /// Opens the window and starts the first scene. Null, after one error line, when it cannot.
  static std::unique_ptr<GameHost> launch(const Options& options, engine::Activity& activity,
                                          void* javaEnvironment);

  /// Plays until the window is closed or `quit` is set; another thread must then wake the pump.
  void run(const std::atomic<bool>& quit);

 private:
  GameHost(const Options& options, std::unique_ptr<SdlDisplay> display, engine::Activity& activity);

  void restInBackground(EventPump& events, const std::atomic<bool>& quit);

  std::unique_ptr<SdlDisplay> display_;
  OpenAlAudio audio_;
  SystemClock clock_;
  engine::Engine engine_;
};

}  // namespace platform
