#pragma once

#include "programs/Desktop.h"

/// Plays the running game as a person would, and learns where it is from its verbose log. Each
/// step repeats its gesture until the log answers, so the machine's speed does not matter, and says
/// whether the answer came.
class Player {
 public:
  static constexpr engine::Vec2 kPlayButton{240, 360};
  /// The side of a board cell, in points.
  static constexpr float kCellSide = 479 / 9.5f;
  /// The middle of a board cell, column x and row y from the bottom left.
  static engine::Vec2 cell(int x, int y);

  Player(Desktop& desktop, Process& game) : desktop_(desktop), game_(game) {}

  bool awaitTitleScreen();
  /// From the title screen into level 1 or 2, and through the swap that both tutorials teach.
  bool startLevel(int level);
  /// Tries one swap after another.
  bool winFirstLevel();
  /// The moves that have ended so far, each a swap that crushed something.
  int movesEnded() const;

 private:
  bool repeatUntil(std::string_view logged, const std::function<void()>& gesture);

  Desktop& desktop_;
  Process& game_;
};
