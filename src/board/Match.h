#pragma once

#include "board/Candy.h"

/// Finds a possible move: the candy to move and then the one it trades places with, or nothing.
/// A search stops at the first pattern it meets, and finds nothing if a wall is in the way there.
class Match {
 public:
  Match() = delete;

  /// A colour bomb beside anything but fruit.
  static CandyList getType_King();
  /// Two specials side by side.
  static CandyList getType_Special_Special();
  /// A pair in a row, and in a column, that one swap makes three.
  static CandyList getType1();
  static CandyList getType2();
  /// Two of a colour in a row, and in a column, with a gap that one swap fills.
  static CandyList getType3();
  static CandyList getType4();

  /// The free candies to the left, to the right, below and above.
  static CandyList getRoundList(const Candy* candy);
  static Candy* getRoundSpecial(const CandyList& list);
  /// The free or locked candy whose colour the cell shows.
  static Candy* getCandyForMatch(const Cube* cube);
  static Candy* getTargetCandy(const CubeList& cells, int color);

  // The cells from which a candy could be swapped into the gap. `outwards` is the way in which
  // the gap lies from the pair: 1 for right or up, -1 for left or down.
  static CubeList getCubeListForType1(const Cube* gap, int outwards);
  static CubeList getCubeListForType2(const Cube* gap, int outwards);
  static CubeList getCubeListForType3(const Cube* gap, int outwards);
  static CubeList getCubeListForType4(const Cube* gap, int outwards);
};
