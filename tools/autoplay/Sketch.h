#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "autoplay/BoardView.h"

namespace autoplay {

// A board in text: a row to a string, top row first. A cell is one sign and its marks.
//
//   R B Y P G   a candy of that colour      marks:  -  clears its row    |  clears its column
//   K           a colour bomb                       *  a bomb            @3 a timer at 3 (1 to 9)
//   F f         the two fruits                      !  locked            ^  under a box
//   1 to 5      cream with so many hits left        _  lower ice         =  upper ice
//   V S         a virus, a virus shooter            v  a fruit exit
//   . #         an empty cell, no cell              ]  a wall on its right   ~  a wall below
//
// Spaces mean nothing. What a box hides shows as `?` when the view does not know it.

using Sketch = std::vector<std::string>;

/// The top left `width` x `height` cells.
Sketch sketch(const BoardView& view, int width = kBoardSide, int height = kBoardSide);

/// Puts the sketch in the top left corner of a board. Throws on a sign that it does not know.
BoardView readSketch(const Sketch& rows);

}  // namespace autoplay
