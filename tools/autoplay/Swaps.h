#pragma once

#include <vector>

#include "autoplay/BoardView.h"

namespace autoplay {

/// The lines of three or more that cross in one cell.
struct Lines {
  std::vector<int> cells;
  /// The special that they leave in that cell.
  CandyType special = TYPE_NONE;
};

Lines linesThrough(const BoardView& view, int cell);

/// Whether two pieces go off when swapped, in a line or not.
bool combine(const Piece& a, const Piece& b);

/// Every swap that does something. A combination is listed from both ends, which may differ.
std::vector<Swap> workingSwaps(BoardView view);

}  // namespace autoplay
