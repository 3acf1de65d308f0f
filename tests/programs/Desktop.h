#pragma once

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
  void pressEscape();

 private:
  std::string xdotool(const Command& arguments) const;
  static Command moveTo(engine::Vec2 point);

  ScratchFolder home_;
  Process server_;
  std::string display_;
};

Command operator+(Command first, const Command& second);
