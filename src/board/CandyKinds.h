#pragma once

/// A heng clears its row, a shu its column; the king is the colour bomb.
enum CandyType {
  TYPE_NONE = -1,
  TYPE_COMMON = 0,
  TYPE_HENG = 1,
  TYPE_SHU = 2,
  TYPE_BOMB = 3,
  TYPE_KING = 4,
  TYPE_FRUIT0 = 10,
  TYPE_FRUIT1 = 11,
};

/// Colours are held as ints, because they index the goal lists.
enum CandyColor {
  COLOR_KING = -1,
  COLOR_RED = 0,
  COLOR_BLUE = 1,
  COLOR_YELLOW = 2,
  COLOR_PURPLE = 3,
  COLOR_GREEN = 4,
  COLOR_FRUIT = 10,
};

constexpr bool isCandyColor(int color) { return color >= COLOR_RED && color <= COLOR_GREEN; }

/// At rest, moving, just landed, just swapped by the player.
enum CandyMoveState { MOVE_NORMAL = 0, MOVE_START = 1, MOVE_END = 2, MOVE_SWAPED = 3 };
