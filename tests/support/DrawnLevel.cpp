/*
 * Turns a drawn level into the one-line text of a level file. The drawing is first completed to a
 * whole board, with the spare row if there is room, and line() then lists the cells that have each
 * property. Cells are numbered row by row from the top left, 0 to 80. The order of the parts and
 * the separators are the format itself, so neither can change on its own.
 */
#include "support/DrawnLevel.h"

#include <algorithm>
#include <numeric>

using autoplay::BoardView;
using autoplay::Tile;

namespace {

// Leaves at least one row between the drawing and the spare row at the bottom.
constexpr std::size_t kTallestWithSpareRow = kBoardSide - 2;
constexpr int kCreamLayers = 5;

std::string join(const std::vector<std::string>& parts, const std::string& separator,
                 const std::string& none = "") {
  if (parts.empty()) return none;
  return std::accumulate(parts.begin() + 1, parts.end(), parts.front(),
                         [&](const std::string& a, const auto& b) { return a + separator + b; });
}

template <class List>
std::string numbers(const List& values, const std::string& none = "") {
  std::vector<std::string> parts;
  for (const int value : values) parts.push_back(std::to_string(value));
  return join(parts, ",", none);
}

std::string pair(int a, int b) { return "(" + numbers(std::array{a, b}) + ")"; }

template <class Test>
std::string cellsWhere(const BoardView& board, Test test, const std::string& none = "") {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    // std::invoke accepts a lambda as well as a member pointer such as &Tile::locked.
    if (std::invoke(test, board.tiles[cell])) cells.push_back(cell);
  }
  return numbers(cells, none);
}

std::string obstacles(const BoardView& board) {
  std::vector<std::string> groups;
  // A group without cells is written as 888, a number that no cell has.
  const auto add = [&](auto test) { groups.push_back(cellsWhere(board, test, "888")); };
  for (const int hits : {1, 2}) add([=](const Tile& tile) { return tile.ice == hits; });
  add(&Tile::locked);
  // Cream groups go from the thickest layer down to 1, the reverse of the ice groups above.
  for (int hits = kCreamLayers; hits > 0; --hits) {
    add([=](const Tile& tile) { return tile.cream == hits; });
  }
  add(&Tile::virus);
  add(&Tile::boxed);
  add(&Tile::shooter);
  return join(groups, "#") + "#888#888";
}

/// Every cell but the top of the rightmost column that the board shows.
std::string allButTheLastTop(const BoardView& board) {
  for (int column = kBoardSide - 1; column >= 0; --column) {
    for (int cell = column; cell < kCellCount; cell += kBoardSide) {
      // The first shown cell from above is the column's top. If that is cell 8, the result is
      // "0~7,9~80".
      if (!board.tiles[cell].shown) continue;
      std::vector<std::string> ranges;
      if (cell > 0) ranges.push_back("0~" + std::to_string(cell - 1));
      if (cell < kCellCount - 1) ranges.push_back(std::to_string(cell + 1) + "~80");
      return join(ranges, ",");
    }
  }
  return "xxx";
}

}  // namespace

int DrawnLevel::indexOf(At at) const {
  // Rows are stored from the top but y counts from the bottom: in a drawing of two rows, {2, 0} is
  // (2 - 1 - 0) * 9 + 2 = 11.
  return (static_cast<int>(rows.size()) - 1 - at.y) * kBoardSide + at.x;
}

bool DrawnLevel::hasSpareRow() const { return spareRow && rows.size() <= kTallestWithSpareRow; }

bool DrawnLevel::asksForFruit() const {
  return std::ranges::any_of(fruitGoals, [](int count) { return count > 0; });
}

BoardView DrawnLevel::board() const {
  Sketch all = rows;
  if (hasSpareRow()) {
    // The rows added between the drawing and the spare row are empty strings.
    all.resize(kBoardSide);
    all.back() = asksForFruit() && !refills ? "GGPG#GGPGv" : "GGPG#GGPG";
  }
  return autoplay::readSketch(all);
}

std::string DrawnLevel::line() const {
  const BoardView drawn = board();
  std::vector<std::string> portalPairs;
  for (const auto& [in, out] : portals) portalPairs.push_back(pair(indexOf(in), indexOf(out)));
  std::vector<std::string> timers;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (const int timer = drawn.tiles[cell].piece.timer) timers.push_back(pair(cell, timer));
  }
  const std::string goals =
      join({std::to_string(limit), numbers(std::array<int, 2>{playMode, goalMode}), "0",
            numbers(colorGoals), numbers(fruitGoals), std::to_string(creamGoal)},
           "#");
  // With refills only the spare row is closed, if there is one. Without them all cells are closed,
  // except for one top when fruit must come in.
  const std::string closedTops = refills          ? hasSpareRow() ? "72~80" : "xxx"
                                 : asksForFruit() ? allButTheLastTop(drawn)
                                                  : "0~80";
  const auto isHidden = [](const Tile& tile) { return !tile.shown; };
  return join(
      {goals, obstacles(drawn), cellsWhere(drawn, isHidden, "#"), "Color" + std::to_string(colors),
       cellsWhere(drawn, &Tile::fruitExit, "xxx"), closedTops, join(portalPairs, "&", "xxx"),
       "[" + cellsWhere(drawn, &Tile::wallBelow) + "&" + cellsWhere(drawn, &Tile::wallRight) + "]",
       join(timers, "&", "xxx")},
      "__");
}
