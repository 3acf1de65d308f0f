#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessActivity.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessDisplay.h"

namespace platform {

struct RigOptions {
  std::filesystem::path assetsFolder{};
  engine::Size screenSize{480, 800};
  /// Nothing is saved to disk when it is empty.
  std::filesystem::path dataFolder{};
  /// Takes the headless display's place; it must outlive the rig.
  engine::Display* display = nullptr;
  /// Off for those who run the application's launch, which opens the display itself.
  bool opensDisplay = true;
};

/// An engine on the headless devices, driven by hand: the same steps and touches give the same run.
/// The window is as large as the screen until the stage is given a design width.
class HeadlessRig {
 public:
  explicit HeadlessRig(const RigOptions& options = {});
  ~HeadlessRig();

  /// Steps the engine and the clock. It does not draw.
  void step(int count = 1);
  /// Steps until `done` answers true, `limit` times at most, and answers whether it did.
  bool stepUntil(const std::function<bool()>& done, int limit);
  /// Draws a frame and answers its quads; none when another display was given.
  const std::vector<engine::Quad>& draw();

  // Whole gestures between two steps, in window points.

  void tap(engine::Vec2 location);
  /// Down at `from`, one move to `to`, and up there.
  void drag(engine::Vec2 from, engine::Vec2 to);

  /// The warnings and errors logged since the rig was made; the first thousand of them.
  const std::vector<std::string>& warnings() const { return warnings_; }
  void forgetWarnings() { warnings_.clear(); }

  HeadlessDisplay display;
  HeadlessAudio audio;
  HeadlessClock clock;
  HeadlessActivity activity;

 private:
  std::vector<std::string> warnings_;
  std::optional<engine::Engine> engine_;
};

}  // namespace platform
