/*
 * Plays a swap out on a private copy of the board and leaves the result in view_. The constructor
 * exchanges the two pieces, sets them off as a pair or as lines, and lets the gaps close;
 * followCascades then repeats the crushing and falling. Damage runs through crush, which for a
 * special goes on through blastAs, blast and hit back into crush. drop marks in landed_ the cells
 * that pieces fell into, and followCascades looks for lines only there.
 */
#include "autoplay/Forecast.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "autoplay/Points.h"
#include "autoplay/Swaps.h"

namespace autoplay {
namespace {

// Counted in steps along rows and columns: one right and one down makes 2 and is reached, two
// right and one down makes 3 and is not.
constexpr int kBombReach = 2;
constexpr int kBigBombReachSquared = 12;
/// Ends the fall through a loop of portals.
constexpr int kMostFallPasses = 2 * kBoardSide;

void countDown(int& wanted) { wanted = std::max(0, wanted - 1); }

}  // namespace

Forecast::Forecast(const BoardView& view, Swap swap) : view_(view) {
  Piece& a = view_.tiles[swap.from].piece;
  Piece& b = view_.tiles[swap.to].piece;
  std::swap(a, b);
  if (combine(a, b)) {
    setOffCombination(swap);
  } else {
    crushLines(swap.to);
    crushLines(swap.from);
  }
  settle();
}

void Forecast::followCascades() {
  // Starts at -1 so that the first round runs even on a score of 0. A round that adds no score is
  // the last.
  for (int scoreBefore = -1; std::exchange(scoreBefore, view_.score) != view_.score;) {
    const auto landed = std::exchange(landed_, {});
    // The longest lines first, since they are the ones that leave a special.
    for (const bool specialsOnly : {true, false}) {
      for (int cell = 0; cell < kCellCount; ++cell) {
        if (landed[cell] && (!specialsOnly || linesThrough(view_, cell).special != TYPE_NONE)) {
          crushLines(cell);
        }
      }
    }
    settle();
  }
}

void Forecast::setOffCombination(Swap swap) {
  Piece& dragged = view_.tiles[swap.to].piece;
  Piece& other = view_.tiles[swap.from].piece;
  if (dragged.isKing()) return setOffKing(swap.to, swap.from);
  if (other.isKing()) return setOffKing(swap.from, swap.to);

  if (dragged.isLine() && other.isLine()) {
    // Turned at right angles to the dragged one, so that two equal lines still clear a row and a
    // column. If the first blast reaches this candy, the second crush finds its cell empty.
    other.type = dragged.type == TYPE_HENG ? TYPE_SHU : TYPE_HENG;
    crush(swap.to);
    crush(swap.from);
    return;
  }
  const int centre = other.isLine() ? swap.from : swap.to;
  const CandyType type = view_.tiles[centre].piece.type;
  // Made plain so that the joint blast does not also set off each candy's own. The type that
  // shapes the blast has to be read before this.
  dragged.type = other.type = TYPE_COMMON;
  blast(centre, [type](int right, int down) {
    if (type == TYPE_BOMB) return right * right + down * down <= kBigBombReachSquared;
    return std::abs(type == TYPE_HENG ? down : right) <= 1;
  });
}

void Forecast::setOffKing(int kingCell, int otherCell) {
  const Piece other = view_.tiles[otherCell].piece;
  view_.tiles[kingCell].piece = {};
  countDown(view_.kingsWanted);
  if (other.isKing()) {
    view_.tiles[otherCell].piece = {};
    countDown(view_.kingsWanted);
    blast(kingCell, [](int, int) { return true; });
    return;
  }
  if (other.isSpecial()) {
    bool heng = false;
    for (Tile& tile : view_.tiles) {
      if (tile.piece.type != TYPE_COMMON || tile.piece.color != other.color) continue;
      heng = !heng;
      tile.piece.type = other.type == TYPE_BOMB ? TYPE_BOMB : heng ? TYPE_HENG : TYPE_SHU;
    }
  }
  clearColor(other.color);
}

void Forecast::crushLines(int cell) {
  const Lines lines = linesThrough(view_, cell);
  const int color = view_.tiles[cell].piece.color;
  for (const int member : lines.cells) crush(member);
  if (lines.special != TYPE_NONE) {
    // Placed after the crushing, which would otherwise take the new special along with its line.
    view_.tiles[cell].piece = {lines.special, lines.special == TYPE_KING ? COLOR_KING : color};
  }
}

void Forecast::clearColor(int color) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const Piece& piece = view_.tiles[cell].piece;
    if (piece.hasColor() && piece.color == color) crush(cell);
  }
}

template <class Shape>
void Forecast::blast(int centre, Shape reaches) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (reaches(cell % kBoardSide - centre % kBoardSide, cell / kBoardSide - centre / kBoardSide)) {
      hit(cell);
    }
  }
}

void Forecast::blastAs(CandyType type, int centre) {
  blast(centre, [type](int right, int down) {
    if (right == 0 && down == 0) return false;
    if (type == TYPE_BOMB) return std::abs(right) + std::abs(down) <= kBombReach;
    return (type == TYPE_HENG ? down : right) == 0;
  });
}

void Forecast::hit(int cell) {
  Tile& tile = view_.tiles[cell];
  if (tile.piece.exists()) {
    crush(cell);
  } else if (!hitBlocker(cell)) {
    countDown(tile.ice);
  }
}

void Forecast::crush(int cell) {
  Tile& tile = view_.tiles[cell];
  // The lock is spent first: a locked candy loses only its lock and stays for the next hit.
  if (std::exchange(tile.locked, false) || !tile.piece.exists() || tile.piece.isFruit()) return;
  // The cell is emptied before any blast starts, which ends the recursion: two specials in reach
  // of each other go off once each.
  const Piece piece = std::exchange(tile.piece, {});
  if (piece.isKing()) {
    countDown(view_.kingsWanted);
    clearColor(COLOR_BLUE);
    return;
  }
  view_.score += pointsFor(piece.color, piece.type);
  countDown(view_.colorsWanted[piece.color]);
  countDown(tile.ice);
  for (const Offset side : kSides) {
    const int neighbour = shifted(cell, side.right, side.down);
    if (neighbour != kOffBoard) hitBlocker(neighbour);
  }
  if (piece.isSpecial()) blastAs(piece.type, cell);
}

bool Forecast::hitBlocker(int cell) {
  Tile& tile = view_.tiles[cell];
  // Noted before the layers go, so that the hit that removes the last of them still counts as
  // taken and spares the ice in hit.
  const bool found = tile.cream > 0 || tile.virus || tile.boxed;
  countDown(tile.cream);
  tile.virus = tile.boxed = false;
  return found;
}

void Forecast::settle() {
  bool moved = true;
  for (int pass = 0; moved && pass < kMostFallPasses; ++pass) {
    moved = false;
    // From the last cell back, so that a lower piece makes room before the one above it is tried
    // in the same pass.
    for (int cell = kCellCount - 1; cell >= 0; --cell) moved |= drop(cell);
  }
}

bool Forecast::drop(int cell) {
  Tile& tile = view_.tiles[cell];
  if (!tile.isMovable()) return false;
  if (tile.piece.isFruit() && tile.fruitExit) {
    tile.piece = {};
    return true;
  }
  const bool throughPortal = tile.portalTo != kOffBoard;
  const int next = throughPortal ? tile.portalTo : shifted(cell, 0, 1);
  if (next == kOffBoard || (tile.wallBelow && !throughPortal)) return false;
  Tile& target = view_.tiles[next];
  if (!target.isOpen() || target.piece.exists()) return false;
  target.piece = std::exchange(tile.piece, {});
  landed_.set(next);
  return true;
}

}  // namespace autoplay
