#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/Game.h"
#include "autoplay/Sketch.h"

using autoplay::Sketch;

/// A cell of a drawing: x from its left, y from its bottom.
struct At {
  int x = 0;
  int y = 0;
};

/// A level for a test: a drawing (autoplay/Sketch.h has the signs) and what a drawing cannot say.
/// The drawing stands in the board's top left corner.
struct DrawnLevel {
  Sketch rows;
  /// Entrance and exit.
  std::vector<std::pair<At, At>> portals{};
  /// Without it every top is closed, so that no unknown candy comes in; but for the top of the
  /// rightmost column on a level that asks for fruit, which the game refuses without an open top
  /// from which fruit can reach an exit.
  bool refills = false;
  /// Under a drawing of at most seven rows, the board's bottom row is "GGPG#GGPG": the left four
  /// are for TestBoard::pass, and the right four keep the board from being shuffled. On a level
  /// that asks for fruit and takes no refills, the last is a fruit exit too, for the fruit that may
  /// come in at the top of its column.
  bool spareRow = true;

  /// Moves, or seconds.
  int limit = 10;
  PlayMode playMode = MODE_MOVES;
  GoalMode goalMode = GOAL_COLLECT;
  std::array<int, kColorCount> colorGoals{};
  std::array<int, kFruitKinds> fruitGoals{};
  int creamGoal = 0;
  /// Takes the place of the goal that the game works out; by default one that is never reached.
  std::optional<int> scoreGoal = 1'000'000;
  int colors = kColorCount;

  /// Bomb timers need chapter 4.
  autoplay::LevelId id{4, 1};
  Size screenSize{480, 800};
  int seed = 1;

  int indexOf(At at) const;
  bool hasSpareRow() const;
  bool asksForFruit() const;
  /// The whole board.
  autoplay::BoardView board() const;
  /// Its line in a level file.
  std::string line() const;
};
