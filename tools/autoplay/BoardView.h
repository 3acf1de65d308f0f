#pragma once

#include <array>
#include <vector>

#include "board/CandyKinds.h"
#include "state/Flag.h"

namespace autoplay {

/// Stands for a cell beyond the board's edge.
inline constexpr int kOffBoard = -1;

/// The cell so far to the right of and below another; `kOffBoard` beyond the edge.
constexpr int shifted(int cell, int right, int down) {
  const int x = cell % kBoardSide + right;
  const int row = cell / kBoardSide + down;
  return x < 0 || x >= kBoardSide || row < 0 || row >= kBoardSide ? kOffBoard
                                                                  : row * kBoardSide + x;
}

struct Offset {
  int right;
  int down;
};
inline constexpr std::array<Offset, 4> kSides{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

/// What lies loose in a cell. In a forecast, TYPE_NONE also stands for a candy yet to be seen.
struct Piece {
  CandyType type = TYPE_NONE;
  int color = COLOR_KING;
  /// Moves left on its bomb timer; 0 without one.
  int timer = 0;

  bool exists() const { return type != TYPE_NONE; }
  bool isFruit() const { return type == TYPE_FRUIT0 || type == TYPE_FRUIT1; }
  bool isKing() const { return type == TYPE_KING; }
  bool isLine() const { return type == TYPE_HENG || type == TYPE_SHU; }
  bool isSpecial() const { return isLine() || type == TYPE_BOMB; }
  bool hasColor() const { return type == TYPE_COMMON || isSpecial(); }
  bool operator==(const Piece&) const = default;
};

/// One cell as it looks.
struct Tile {
  bool shown = false;
  /// None under a box, which hides its candy.
  Piece piece;
  /// Hits left.
  int ice = 0;
  int cream = 0;
  bool locked = false;
  bool boxed = false;
  bool virus = false;
  bool shooter = false;
  bool fruitExit = false;
  bool wallBelow = false;
  bool wallRight = false;
  /// The exit of the portal that starts here.
  int portalTo = kOffBoard;

  /// A piece can come and go.
  bool isOpen() const { return shown && cream == 0 && !locked && !boxed && !virus && !shooter; }
  bool isMovable() const { return isOpen() && piece.exists(); }
};

/// A drag from one cell onto its neighbour.
struct Swap {
  int from = 0;
  int to = 0;
};

/// All that a player can see of a level: the board, in reading order, and the title bar.
struct BoardView {
  std::array<Tile, kCellCount> tiles;

  int score = 0;
  /// On a time level, about as many as the seconds allow.
  int movesLeft = 0;
  /// The kind of goal on the panel, and what is still wanted of it.
  TargetType goal = TARGET_BRICK;
  bool shownGoalsMet = false;
  std::array<int, kColorCount> colorsWanted{};
  int kingsWanted = 0;

  bool hasWall(int cell, int neighbour) const;
};

/// The running level.
BoardView lookAtBoard();

/// Whether the player has done all that the goal plate asked. A level has a score goal besides.
bool shownGoalsMet();

}  // namespace autoplay
