#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "programs/Process.h"

/// A virtual X screen with a mouse, a keyboard and room for saved progress, all for one test.
/// Positions are the game's own points, for a window that shows a 480 x 800 screen at full size.
class Desktop {
 public:
  Desktop();

  /// `program` as it must be started to run here, without sound.
  Command running(const Command& program) const;
  const ScratchFolder& home() const { return home_; }

  /// Runs an xdotool command on the game's window and returns what it prints.
  std::string onWindow(const Command& command);
  void tap(engine::Vec2 point) { drag(point, point); }
  void drag(engine::Vec2 from, engine::Vec2 to);
  /// A way for the pointer: each point is taken from where it starts, and reached `pause` after
  /// the one before.
  struct Path {
    std::vector<engine::Vec2> points;
    std::chrono::milliseconds pause{};
  };
  /// Presses at `from`, moves along `path` and lets go.
  void drag(engine::Vec2 from, const Path& path);
  /// Moves the pointer along `path` with no button held.
  void hover(engine::Vec2 from, const Path& path);
  /// Moves the pointer along `path`, and lets go of the button held.
  void letGo(engine::Vec2 from, const Path& path);
  /// Presses there, minimises the window, lets go and restores the window: it hears no release.
  void letGoWhileMinimised(engine::Vec2 point);
  /// Presses there, minimises the window and restores it, with the button still held.
  void holdThroughMinimise(engine::Vec2 point);
  /// Lets go of the button held, outside the window.
  void letGoOutside();
  void pressEscape();

 private:
  std::string xdotool(const Command& arguments) const;
  static Command moveTo(engine::Vec2 point);
  static Command moveAlong(engine::Vec2 from, const Path& path);

  ScratchFolder home_;
  Process server_;
  std::string display_;
};

Command operator+(Command first, const Command& second);
