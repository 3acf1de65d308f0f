/*
 * Finds the swaps that do something by trying out neighbouring pairs of movable tiles with no wall
 * between them. A pair that combines counts at once; another is swapped on the board, searched for
 * lines through both cells, and swapped back. The lines come from measuring the run of one colour
 * along the row and the column of a cell, and the lengths of the two runs also decide the special.
 */
#include "autoplay/Swaps.h"

#include <utility>

namespace autoplay {
namespace {

constexpr int kLine = 3;

/// How many cells of a cell's colour follow it in one direction.
int reach(const BoardView& view, int cell, Offset side) {
  const int color = view.tiles[cell].piece.color;
  for (int count = 0;; ++count) {
    cell = shifted(cell, side.right, side.down);
    if (cell == kOffBoard) return count;
    const Piece& piece = view.tiles[cell].piece;
    if (!piece.hasColor() || piece.color != color) return count;
  }
}

/// The run of one colour through a cell, along a row or a column.
struct Run {
  Run(const BoardView& view, int cell, Offset side)
      : before(reach(view, cell, {-side.right, -side.down})), after(reach(view, cell, side)) {
    // A run that is too short counts as nothing: one neighbour of the same colour makes 1 + 0 + 1
    // = 2, so both sides become 0 and add neither cells nor length.
    if (before + after + 1 < kLine) before = after = 0;
  }

  int before;
  int after;
};

CandyType specialOf(const Run& row, const Run& column) {
  const int inRow = row.before + row.after;
  const int inColumn = column.before + column.after;
  const bool crossed = inRow > 0 && inColumn > 0;
  // The cell itself counts once. A row and a column of three give 2 + 2 + 1 = 5 and are crossed,
  // so TYPE_BOMB; a straight five gives 4 + 0 + 1 = 5, so TYPE_KING.
  switch (inRow + inColumn + 1) {
    // Two crossing lines have at least five cells, so four is one straight line.
    case 4:
      // Only a candy that comes to the inside of a line of four leaves a special.
      if (row.before > 0 && row.after > 0) return TYPE_SHU;
      return column.before > 0 && column.after > 0 ? TYPE_HENG : TYPE_NONE;
    case 5:
      return crossed ? TYPE_BOMB : TYPE_KING;
    case 6:
      return crossed ? TYPE_BOMB : TYPE_NONE;
    case 7:
      return TYPE_KING;
    default:
      return TYPE_NONE;
  }
}

// Swaps in place and undoes it, so the board is unchanged afterwards; this is why workingSwaps
// takes a copy.
bool makesLine(BoardView& view, Swap swap) {
  Piece& a = view.tiles[swap.from].piece;
  Piece& b = view.tiles[swap.to].piece;
  std::swap(a, b);
  const bool made =
      !linesThrough(view, swap.from).cells.empty() || !linesThrough(view, swap.to).cells.empty();
  std::swap(a, b);
  return made;
}

}  // namespace

Lines linesThrough(const BoardView& view, int cell) {
  if (!view.tiles[cell].piece.hasColor()) return {};
  const Run row(view, cell, {1, 0});
  const Run column(view, cell, {0, 1});
  Lines lines{.cells = {}, .special = specialOf(row, column)};
  for (int step = -row.before; step <= row.after; ++step) {
    // The cell is left out of both loops and added once at the end, or a crossing would list it
    // twice.
    if (step != 0) lines.cells.push_back(shifted(cell, step, 0));
  }
  for (int step = -column.before; step <= column.after; ++step) {
    if (step != 0) lines.cells.push_back(shifted(cell, 0, step));
  }
  if (!lines.cells.empty()) lines.cells.push_back(cell);
  return lines;
}

bool combine(const Piece& a, const Piece& b) {
  // Comes first, so that a colour bomb beside a fruit is no combination.
  if (a.isFruit() || b.isFruit()) return false;
  return a.isKing() || b.isKing() || (a.isSpecial() && b.isSpecial());
}

std::vector<Swap> workingSwaps(BoardView view) {
  std::vector<Swap> swaps;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!view.tiles[cell].isMovable()) continue;
    // Looking only right and down meets each pair once.
    for (const int other : {shifted(cell, 1, 0), shifted(cell, 0, 1)}) {
      if (other == kOffBoard || !view.tiles[other].isMovable() || view.hasWall(cell, other)) {
        continue;
      }
      if (combine(view.tiles[cell].piece, view.tiles[other].piece)) {
        swaps.insert(swaps.end(), {{cell, other}, {other, cell}});
      } else if (makesLine(view, {cell, other})) {
        swaps.push_back({cell, other});
      }
    }
  }
  return swaps;
}

}  // namespace autoplay
