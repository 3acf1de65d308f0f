/*
 * Draws small boards as text, sets them going with a swap or a fall, and compares the sketch and
 * score that result with those expected. Sketch rows are listed from the top, while a position is
 * a column and then a row counted from the bottom left, so {2, 0} is the third letter of the last
 * line. The first table looks at a board directly after its swap. The later tests follow groups
 * that form as candies land, and the cases that must leave no special.
 */
#include <gmock/gmock.h>

#include <optional>

#include "support/TestBoard.h"

namespace {

// The size and shape of a group decide what it leaves. Four in a line leave a special if the
// swapped candy lies inside the line, but none if it lies at an end. Five in a row leave K, and so
// do five crossed by three. The L and four crossed by three leave R* where the lines meet, while
// six in a row and the group of eight leave nothing.
TEST(Groups, CrushScoreAndLeaveTheirSpecial) {
  // Scores add up by colour: a red counts 50, a blue 100 and a yellow 150, so three reds make 150
  // and four blues 400. In the last case the special yellow counts three times 150, which gives
  // 150 + 450 + 150 = 750.
  const struct {
    const char* name;
    Sketch before;
    Drag drag;
    Sketch after;
    int score;
  } cases[] = {
      {"three", {"R R B", "B Y R"}, {{2, 0}, Up}, {". . .", "B Y B"}, 150},
      {"three, by the other candy", {"Y Y B", "B R Y"}, {{2, 1}, Down}, {". . .", "B R B"}, 450},
      {"a group for each candy", {"P P G", "G G P"}, {{2, 0}, Up}, {". . .", ". . ."}, 1350},
      {"four in a row", {"R R B R", "G Y R G"}, {{2, 0}, Up}, {". . R| .", "G Y B G"}, 200},
      {"four in a column",
       {"B Y", "B G", "R B", "B Y"},
       {{1, 1}, Left},
       {". Y", ". G", "B- R", ". Y"},
       400},
      {"four, swapped at an end",
       {"B R R R", "R Y G B"},
       {{0, 0}, Up},
       {". . . .", "B Y G B"},
       200},
      {"five in a row", {"R R B R R", "G Y R G Y"}, {{2, 0}, Up}, {". . K . .", "G Y B G Y"}, 250},
      {"an L",
       {"R B Y", "R Y G", "G R R", "R B Y"},
       {{0, 0}, Up},
       {". B Y", ". Y G", "R* . .", "G B Y"},
       250},
      {"four crossed by three",
       {"B Y R G", "Y G R B", "R R G R", "B Y R P"},
       {{2, 0}, Up},
       {"B Y . G", "Y G . B", ". . R* .", "B Y G P"},
       300},
      {"six in a row",
       {"R R B R R R", "G Y R G Y B"},
       {{2, 0}, Up},
       {". . . . . .", "G Y B G Y B"},
       300},
      {"five crossed by three",
       {"# # R # #", "# # R # #", "R R G R R", "# # R # #"},
       {{2, 0}, Up},
       {"# # . # #", "# # . # #", ". . K . .", "# # G # #"},
       350},
      {"eight",
       {"# # R # #", "# # R # #", "# # R # #", "R R G R R", "# # R # #"},
       {{2, 0}, Up},
       {"# # . # #", "# # . # #", "# # . # #", ". . . . .", "# # G # #"},
       400},
      {"a special scores threefold", {"Y Y- B", "# # Y"}, {{2, 0}, Up}, {". . .", "# # B"}, 750},
  };
  for (const auto& [name, before, drag, after, score] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = before});
    board.land(drag);
    // The sketch is taken before anything falls: in the L case, B and Y still hang over the cells
    // that were emptied below them.
    EXPECT_EQ(board.picture(), after);
    EXPECT_EQ(Flag::FLAG_SCORE_USER, score);
    board.settle();
    // Nine moves are left in every case, so a swap that crushes two groups costs no more than a
    // swap that crushes one.
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 9);
  }
}

// A swapped candy stays swapped for the whole move, and a candy that lands on two of its colour
// waits for the one coming down onto it before its lines are looked for. So the candy that finds a
// group in a cascade need not be the one that gets the special.
TEST(Groups, InACascadeTheSpecialGoesWhereTheShapeSays) {
  // In the first case the swap completes Y Y Y in the row above, and the red over it then drops to
  // {2, 1} and completes four reds. Both {1, 1}, swapped, and {2, 1}, landed, lie inside the line,
  // and the swapped one gets the special.
  const struct {
    const char* name;
    Sketch before;
    std::optional<Drag> drag;
    At special;
    const char* sign;
  } cases[] = {
      {"four, swapped inside before landed inside",
       {"P G R B", "G R Y Y", "R Y . R", "B G B G"},
       Drag{{1, 1}, Up},
       {1, 1},
       "R|"},
      {"five in a column, landed at an end",
       {"G R B", "B . Y", "Y R G", "B R Y", "G . B", "Y R G", "G R B"},
       {},
       {1, 2},
       "K"},
      {"an L, landed at an end",
       {"G B R Y", "B R R G", "R . . B", "Y G R P", "G B R Y"},
       {},
       {2, 2},
       "R*"},
      {"four crossed by three, landed at an end",
       {"G R B Y", "B R Y G", "R . R G", "Y R G B", "G R B Y"},
       {},
       {1, 2},
       "R*"},
      {"two crossing fours, landed at an end",
       {"G R B Y", "B R Y G", "R . R R", "Y R G B", "G R B Y"},
       {},
       {1, 2},
       "K"},
  };
  for (const auto& [name, before, drag, special, sign] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = before});
    if (drag) {
      board.drag(*drag);
    } else {
      // With no drag of its own, the case is started from the spare row, so that no candy in the
      // sketch counts as swapped.
      board.dragInSpareRow();
    }
    // The special has to be looked up while it is being made, since later falls could carry it
    // away from its cell.
    board.stepUntil(Candy::hasSpMaking3);
    EXPECT_EQ(board.sign(special), sign) << testing::PrintToString(board.picture());
    board.settle();
  }
}

// The column over the lock waits as above, so the candy landing at the row's end finds the five.
// The corner gets the bomb, but only its lock breaks; nor does it leave the bomb at a later crush.
TEST(Groups, ALockedCornerOfFiveLeavesNoSpecial) {
  TestBoard board(
      {.rows = {"G R B Y", "B . Y G", "Y R G B", "G . B R", "B R Y .", "Y R! R .", "R B G P"}});
  board.pass();
  EXPECT_EQ(board.picture(),
            (Sketch{"G . . .", "B . B .", "Y . Y .", "G . G Y", "B R B G", "Y R Y B", "R B G P"}));
  // The 4 * 50 stands for the four reds that leave. The fifth, in the locked corner, stays on the
  // board.
  EXPECT_EQ(Flag::FLAG_SCORE_USER, 750 + 4 * 50);
  // This brings the red at {0, 0} under the former corner and the red above it. The three go
  // together, and the column stays empty where they stood.
  board.play({{0, 0}, Right});
  EXPECT_EQ(board.picture(),
            (Sketch{"G . . .", "B . B .", "Y . Y .", "G . G Y", "B . B G", "Y . Y B", "B . G P"}));
}

TEST(Groups, ALandingCandyLeavesASpecialInsideFour) {
  // The upper red drops into the gap and completes the four at its second cell, so a landed candy
  // inside the line gets the special just as a swapped one would.
  TestBoard board({.rows = {"# R # #", "R . R R"}});
  board.pass();
  EXPECT_EQ(board.picture(), (Sketch{"# . # #", ". R| . ."}));
}

TEST(Groups, FourColourBombsStayAndLeaveNothing) {
  // The outcome has to be the same whether the level allows two moves or only one.
  for (const int limit : {2, 1}) {
    TestBoard board({.rows = {"# K # #", "K . K K"}, .limit = limit});
    board.pass();
    EXPECT_EQ(board.picture(), (Sketch{"# . # #", "K K K K"}));
    EXPECT_EQ(Flag::FLAG_SCORE_USER, 750);
  }
}

TEST(Groups, ACandyThatHasLeftIsNotCrushedAgain) {
  TestBoard board({.rows = {"B"}});
  // The handle keeps the candy alive after it has left the board, so the second call still has an
  // object to work on. Its 100 points and its blue must be counted once.
  const Handle<Candy> candy = board.candy({0, 0});
  candy->doCrush3();
  candy->doCrush3();
  EXPECT_EQ(Flag::FLAG_SCORE_USER, 100);
  EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_BLUE], 1);
}

TEST(Groups, SoundOnce) {
  // The swap completes three reds above and three blues below at the same moment, and the two
  // groups share one sound.
  TestBoard board({.rows = {"R R B", "B B R"}});
  board.game.audio.forgetEffects();
  board.land({{2, 0}, Up});
  EXPECT_EQ(board.game.audio.effects().size(), 1);
}

}  // namespace
