/*
 * Plays or passes moves on boards with obstacles and compares the picture afterwards. In the
 * sketches a digit is cream with that many layers, _ and = are one and two layers of ice, ! is a
 * lock, ^ a box, V a virus, S a shooter, F a fruit and @ a timer with its count. A picture shows
 * ?^ for a box, whatever candy it covers.
 */
#include <gmock/gmock.h>

#include "support/TestBoard.h"

namespace {

int countOf(char sign, const Sketch& rows) {
  int count = 0;
  for (const std::string& row : rows) count += static_cast<int>(std::ranges::count(row, sign));
  return count;
}

TEST(Obstacles, TakeTheirHits) {
  // Each board is played by swapping the first two cells of its bottom row.
  const struct {
    const char* name;
    // In the first case the swap gives B R R R. The 1, 3 and 4 above the reds and the 5 at their
    // end lose a layer each, while the 2 touches the line only at a corner and stays.
    Sketch before;
    Sketch after;
  } cases[] = {
      {"cream beside a group, not diagonally",
       {"# 1 3 4 2", "R B R R 5"},
       {"# . 2 3 2", "B . . . 4"}},
      {"cream beside two members twice",
       {"# R # #", "# R 5 #", "R B R R"},
       {"# . # #", "# . 3 #", "B R* . ."}},
      {"ice under a group, a layer each", {"R_ B R_ R= Y_"}, {"B_ . . ._ Y_"}},
      {"a lock in a group, not beside it", {"R B R! R Y!"}, {"B . R . Y!"}},
      {"a freed special goes off", {"R B R-! R Y # 2"}, {". . . . . # 1"}},
      // As when its neighbours have landed while it was locked.
      {"a freed candy crushes the line that it completes",
       {"# # # # Y", "# # # # Y", "R- B R R Y!"},
       {"# # # # .", "# # # # .", ". . . . ."}},
      {"a virus beside a group", {"R B R R V"}, {"B . . . ."}},
      {"a shooter never", {"R- B| S # #"}, {". . S"}},
      {"a box beside a group", {"R B R R Y^"}, {"B . . . Y"}},
      {"a freed candy completes its line", {"R B R R Y^ Y Y"}, {"B . . . . . ."}},
      {"a blast hits one thing in each cell", {"R- B| # Y!_ 2_ V_ F_"}, {". . # Y_ 1_ ._ F_"}},
      {"bomb and row spare the candy under a box",
       {"# Y^ # #", "R- B* # P"},
       {"# . # #", ". Y # ."}},
  };
  for (const auto& [name, before, after] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = before});
    board.play({{0, 0}, Right});
    EXPECT_EQ(board.picture(), after);
  }
}

TEST(Viruses, SpreadOncePerMove) {
  const struct {
    const char* name;
    const char* before;
    const char* after;
    // Leaves moves over after the one that is passed; with a limit of 1 that move is the last.
    int limit = 10;
  } cases[] = {
      {"onto a neighbour", "V R B", "V V B"},
      {"onto a plain candy rather than a special", "R* V B", "R* V V"},
      {"onto a special when there is nothing else", "K V F", "V V F"},
      {"never onto a timer or a lock", "R@5 V B!", "R@4 V B!"},
      {"from a shooter when no virus is left", "S R B", "S V B"},
      {"not from a shooter while one is", "S R # V", "S R # V"},
      {"not after the last move", "V R", "V R", 1},
      // The box's jump frees a line beside the virus that has just been born.
      {"taking no hit while it is born", "V Y R R! R^ B", "V V . R . ?^"},
  };
  for (const auto& [name, before, after, limit] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = {before}, .limit = limit});
    // Passing counts as a move without touching the board, as the timer going from 5 to 4 shows,
    // so other changes come from the viruses, the boxes and what they set off.
    board.pass();
    EXPECT_EQ(board.picture(), Sketch{after});
  }
}

TEST(Viruses, OnlyOneSpreadsAndNoneAfterOneHasDied) {
  TestBoard board({.rows = {"R B R R V", "#", "Y V P # Y V P"}});
  board.play({{0, 2}, Right});
  // The line kills the virus at its end, which leaves two of three. A spread in the same move
  // would bring the count back to 3.
  EXPECT_EQ(countOf('V', board.picture()), 2);
  board.play({{0, 0}, Right});
  EXPECT_EQ(countOf('V', board.picture()), 2) << "a refused drag is no move";
  board.pass();
  // Both remaining viruses have free neighbours, so 4 would mean that each had spread.
  EXPECT_EQ(countOf('V', board.picture()), 3);
}

TEST(Boxes, JumpOncePerMove) {
  const struct {
    const char* name;
    const char* before;
    const char* after;
  } cases[] = {
      {"each onto a neighbour", "R^ K # Y^ B", "R ?^ # Y ?^"},
      {"never onto fruit or a lock", "F R^ B!", "F ?^ B!"},
      {"uncovering a line", "R! R! R^ B", "R R . ?^"},
  };
  for (const auto& [name, before, after] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = {before}});
    board.pass();
    // In the last case the jump frees the third red: the line crushes it, while the two locked
    // ones lose only their locks.
    EXPECT_EQ(board.picture(), Sketch{after});
  }
}

TEST(Boxes, CoverTheirCandyOnAPortalToo) {
  TestBoard board({.rows = {"R^ B R R # Y"}, .portals = {{{0, 0}, {5, 0}}}});
  // Without the box, either drag would bring the red candy to x = 1 and complete a line. The first
  // starts on the box and the second on its neighbour, so the box must hold against both.
  board.play({{0, 0}, Right});
  board.play({{1, 0}, Left});
  EXPECT_EQ(board.picture(), Sketch{"?^ B R R # Y"});
}

TEST(BombTimers, CountMovesAndLoseTheLevel) {
  for (const auto& [before, counting] :
       {std::pair{"R@2", "R@1"}, {"R@2!", "R@1!"}, {"R@2^", "?^"}}) {
    SCOPED_TRACE(before);
    TestBoard board({.rows = {before}});
    board.pass();
    // Longer than a timer at 0 takes to go off.
    board.step(60);
    board.settle();
    EXPECT_EQ(board.picture(), Sketch{counting});
    EXPECT_FALSE(GameScene::dialogFail);
    // The second move takes the count from 1 to 0. Neither a lock nor a box stops it, though under
    // the box the count cannot be seen.
    board.pass();
    EXPECT_TRUE(GameScene::dialogFail);
  }
}

TEST(BombTimers, GoWithTheirCandy) {
  // With the timer at 1, the move that crushes its candy is also the one that would bring it to 0.
  TestBoard board({.rows = {"R B R@1 R"}});
  board.play({{0, 0}, Right});
  EXPECT_TRUE(GameScene::isAtRest());
}

}  // namespace
