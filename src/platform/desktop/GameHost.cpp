/*
 * Brings up the window, the sound and the engine, then runs the main loop. launch works in a fixed
 * order: the log first, then the display, the host, and last the application, which needs the
 * host's engine in place. run then alternates between waiting, polling events, stepping the engine
 * and drawing, and hands over to restInBackground while the window is minimised.
 */
#include "platform/desktop/GameHost.h"

#include "app/StartHook.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/StepPacer.h"

namespace platform {

std::unique_ptr<GameHost> GameHost::launch(const Options& options, engine::Activity& activity,
                                           void* javaEnvironment) {
  engine::configureLog(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
  std::unique_ptr<SdlDisplay> display =
      SdlDisplay::create(SdlDisplay::Mode::Window, options.screenSize);
  if (!display) return nullptr;
  if (options.dataFolder.empty()) {
    engine::logWarning("progress will not be saved: name a folder with --data-dir");
  }
  // The constructor is private, so std::make_unique could not reach it.
  std::unique_ptr<GameHost> host(new GameHost(options, std::move(display), activity));

  zembrovalia_start(javaEnvironment);
  engine::Application& application = *engine::Application::instance();
  application.onConfigureSurface();
  // Returning null here also destroys the host, and the window with it.
  if (!application.onLaunch() || !host->display_->isOpen()) return nullptr;
  return host;
}

GameHost::GameHost(const Options& options, std::unique_ptr<SdlDisplay> display,
                   engine::Activity& activity)
    : display_(std::move(display)),
      audio_(options.assetsFolder),
      engine_({*display_, audio_, clock_, activity}, options.assetsFolder, options.dataFolder) {}

void GameHost::run(const std::atomic<bool>& quit) {
  engine::Stage& stage = engine::stage();
  EventPump events(*display_, stage, *engine::Application::instance());
  StepPacer pacer(clock_, stage.stepSeconds());
  while (!quit && !events.isClosed()) {
    const int steps = pacer.awaitSteps();
    events.poll();
    if (events.isInBackground()) {
      restInBackground(events, quit);
      // The steps awaited for this round are dropped, and nothing is drawn.
      continue;
    }
    // With three steps due, the engine advances three times but the stage is drawn once.
    for (int step = 0; step < steps; ++step) engine_.step();
    audio_.update();
    stage.draw();
  }
}

void GameHost::restInBackground(EventPump& events, const std::atomic<bool>& quit) {
  engine::logDebug("window minimised");
  audio_.setSuspended(true);
  while (events.isInBackground() && !quit && !events.isClosed()) events.wait();
  audio_.setSuspended(false);
}

}  // namespace platform
