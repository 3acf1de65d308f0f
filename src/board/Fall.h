#pragma once

#include <vector>

#include "board/Candy.h"

/// Gravity: where a candy can fall (Fall.cpp), the refill from the top (FallRefill.cpp), and
/// whether anything can still fall (FallPhase.cpp).
class Fall {
 public:
  Fall() = delete;

  /// The two ways to slide.
  static constexpr int kLeft = -1;
  static constexpr int kRight = 1;

  /// A portal that feeds a column from far away keeps every column on its way shifting, and on
  /// three colours they can go on completing new lines for minutes.
  static constexpr int kMostCarriedInAMove = 100;

  // Each answers whether it started a move: straight down, diagonally, through a portal.
  static bool One_StrFall3(Candy* candy);
  static bool One_diagFall3(Candy* candy);
  static bool One_tranFall3(Candy* candy);

  /// The cell will be filled from straight above.
  static bool isForStraightFall3(const Cube* cube);
  /// A candy is on its way into the cell just above.
  static bool isForStraightFall3_EX(const Cube* cube);
  /// The walls let a candy slide from the cell. One wall alone never stops it.
  static bool isOkForLeftDown_TestStick3(const Cube* cube);
  static bool isOkForRightDown_TestStick3(const Cube* cube);
  /// The cell diagonally below is free, within reach, and will not be filled from above.
  static bool canSlide(const Cube* cube, int side);
  static bool isLeftHalf(const Cube* cube) { return cube->row < kBoardSide / 2; }

  /// Drops new candies into every column that has room at its top.
  static void topFall3();
  /// The top cell and the unbroken run of free cells under it. New candies drop in past a wall
  /// under the top cell itself, but not past one further down.
  static CubeList getDownNothingCubeList3(Cube* top);
  /// Makes `n` hidden candies above column `x`, lowest first.
  static CandyList addQueue3(int n, int x);
  static Vec2 getFirstPoint3(int x);
  /// Never the same colour twice in a row.
  static std::vector<int> getRandomColorList(int n);
  static bool EnableMakeFruit();
  /// Takes the next fruit from those still to come; a plain candy when there is none.
  static CandyType getType();

  /// No cell is booming and no special is growing, so a fall step may run.
  static bool FallEnable3();
  /// Something falls or looks as if it could. Also asks for the next fall step.
  static bool hasFallPossible3();
  /// Nothing moves, booms, grows, bounces or waits after its landing.
  static bool isStill();
  static bool hasSpring3();
  static bool Fall_DiagnalPossible();
  static bool Fall_TransPossible();
  static bool hasFallEmpty3();
  static bool hasTopFallEmpty3();
  static bool hasCandy3(const Cube* cube);
};
