/*
 * Checks the search for a possible move, which yields the candy to move followed by its partner,
 * or an empty list if the board has no move. The table fixes both the shapes that count and their
 * rank: a colour bomb comes before a pair of specials, and that pair before a line.
 */
#include <gmock/gmock.h>

#include "support/TestBoard.h"

namespace {

TEST(Match, FindsTheFirstMoveInItsOrder) {
  const struct {
    const char* name;
    Sketch rows;
    /// The candy to move and the one that it changes places with.
    std::vector<At> move;
  } cases[] = {
      {"a pair in a row", {"R R B R", "Y G P Y"}, {{3, 1}, {2, 1}}},
      {"a pair in a column", {"R Y", "R G", "B R"}, {{1, 0}, {0, 0}}},
      {"a gap in a row", {"R B R", "Y R G"}, {{1, 0}, {1, 1}}},
      {"a gap in a column", {"R Y", "B R", "R G"}, {{1, 1}, {0, 1}}},
      {"specials before lines", {"R R B R", "Y G- P* Y"}, {{1, 0}, {2, 0}}},
      {"a colour bomb before all", {"R R B R", "Y- G- P K"}, {{3, 0}, {2, 0}}},
      {"a locked candy counts for a line", {"R! R B R", "Y G P Y"}, {{3, 1}, {2, 1}}},
      {"but does not move", {"R R B R!", "Y G P Y"}, {}},
      {"nor does a candy under a box", {"R R B R^", "Y G P Y"}, {}},
      {"a wall", {"R R B] R", "Y G P Y"}, {}},
      {"a colour bomb passes over fruit", {"F K Y G", "R f B P"}, {{1, 1}, {2, 1}}},
      {"and has no move among fruit alone", {"K F Y G", "f R B P"}, {}},
  };
  for (const auto& [name, rows, move] : cases) {
    SCOPED_TRACE(name);
    // Without the spare row, only the candies drawn in the sketch can offer a move.
    const TestBoard board({.rows = rows, .spareRow = false});
    CandyList expected;
    // The order matters: the list must begin with the candy that moves.
    for (const At at : move) expected.push_back(board.candy(at));
    EXPECT_EQ(GameScene::getMatchList(), expected);
    EXPECT_EQ(GameScene::hasMacth(), !move.empty());
  }
}

}  // namespace
