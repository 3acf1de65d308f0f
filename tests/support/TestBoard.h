#pragma once

#include <functional>
#include <optional>

#include "autoplay/Ledger.h"
#include "game/GameScene.h"
#include "support/DrawnLevel.h"

/// A drag of the candy at `from` onto a neighbour.
struct Drag {
  At from;
  At direction;
};
inline constexpr At Right{1, 0};
inline constexpr At Up{0, 1};
inline constexpr At Left{-1, 0};
inline constexpr At Down{0, -1};

/// The real game, launched, in a drawn level whose goal plate has gone. One exists at a time. It
/// fails the test on a board that breaks a rule at rest, and on any warning that is not forgotten.
///
///     TestBoard board({.rows = {"R R B", "B Y R"}});
///     board.play({{2, 0}, Up});
///     EXPECT_EQ(board.picture(), (Sketch{". . .", "B Y B"}));
class TestBoard {
 public:
  /// `beforeLevel` runs on the title screen, for what must be set up before the level is built.
  explicit TestBoard(DrawnLevel level,
                     const std::function<void(autoplay::Game&)>& beforeLevel = {});
  ~TestBoard();

  /// Drags, and runs until the board is at rest again or a dialog has opened.
  void play(Drag drag);
  /// The same with a move in the spare row: three green candies, 750 points.
  void pass();
  /// Drags, and runs until the frame in which the two candies land.
  void land(Drag drag);
  // The touches alone.
  void drag(Drag drag);
  void dragInSpareRow();
  /// Runs until the board is at rest or a dialog has opened, and checks the board.
  void settle();
  /// The checks of `settle` need every frame to be run through these two.
  void step(int frames = 1);
  /// Answers the frames that it took; fails the test after a minute of game time.
  int stepUntil(const std::function<bool()>& done);

  /// The drawn part of the board as it is now, with one space between cells.
  Sketch picture() const;
  /// One cell of the picture.
  std::string sign(At at) const;
  Cube* cube(At at) const { return GameScene::getCube(level_.indexOf(at)); }
  Candy* candy(At at) const { return Cube::registeredCandy(cube(at)); }

  /// The devices, and the raw touches.
  autoplay::Game game;

 private:
  void setCandiesAsDrawn();

  DrawnLevel level_;
  std::optional<autoplay::Ledger> ledger_;
};

/// Makes `line` that level's line, until the game ends.
void overrideLevel(autoplay::LevelId id, const std::string& line);
