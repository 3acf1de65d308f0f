#pragma once

#include <filesystem>
#include <optional>

#include "engine/Activity.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/Stage.h"
#include "engine/Store.h"

namespace engine {

/// What the platform plugs in. They must outlive the engine.
struct Devices {
  Display& display;
  Audio& audio;
  Clock& clock;
  Activity& activity;
};

/// The engine's services. One exists at a time, and the functions below reach it.
class Engine {
 public:
  /// With an empty `dataFolder` nothing is saved to disk.
  Engine(Devices devices, const std::filesystem::path& assetsFolder,
         const std::filesystem::path& dataFolder);
  ~Engine();

  /// One step of game time: finished picture loads, the stage's step, the autorelease pool.
  void step();

 private:
  Devices devices_;
  Store store_;
  Assets assets_;
  /// Ended first, while the rest is still there.
  std::optional<Stage> stage_;

  friend Stage& stage();
  friend Assets& assets();
  friend Store& store();
  friend Display& display();
  friend Audio& audio();
  friend Clock& systemClock();
  friend Activity& activity();
};

Stage& stage();
Assets& assets();
Store& store();
Display& display();
Audio& audio();
Clock& systemClock();
Activity& activity();

}  // namespace engine
