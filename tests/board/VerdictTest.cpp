/*
 * Plays one swap on a small board and checks whether the win dialog, the fail dialog or neither
 * appears. A level is won only if the score and each further goal are met, and it is lost only
 * when no moves or seconds remain.
 */
#include <gmock/gmock.h>

#include "support/TestBoard.h"

namespace {

// Where a case leaves out scoreGoal, the default lies above 150, as the loss in \"colour without
// the score\" shows. Cases about another goal therefore set it to 0.
TEST(Verdict, NeedsTheScoreAndEveryGoal) {
  // Each board is played with one swap of three reds, worth 150 points.
  const Sketch plain{"R R B", "1 # R"};
  // The mark _ puts ice under the first red, which the swap crushes.
  const Sketch iced{"R_ R B", "1 # R"};
  enum Verdict { GoesOn, Lost, Won };
  // In \"cream missed\" only the left 1 touches a crushed candy. The right one lies beside the
  // swapped blue, so one of two is reached.
  const struct {
    const char* name;
    DrawnLevel level;
    Verdict verdict;
  } cases[] = {
      {"score met by the last move", {.rows = plain, .limit = 1, .scoreGoal = 150}, Won},
      {"score missed by the last move", {.rows = plain, .limit = 1, .scoreGoal = 151}, Lost},
      {"score missed with a move left", {.rows = plain, .limit = 2, .scoreGoal = 151}, GoesOn},
      {"colour met", {.rows = plain, .limit = 1, .colorGoals = {3}, .scoreGoal = 0}, Won},
      {"one colour of two",
       {.rows = plain, .limit = 1, .colorGoals = {3, 1}, .scoreGoal = 0},
       Lost},
      {"colour without the score", {.rows = plain, .limit = 1, .colorGoals = {3}}, Lost},
      // A level of no moves or no seconds is played with one swap.
      {"score met with no moves", {.rows = plain, .limit = 0, .scoreGoal = 150}, Won},
      {"colour met with no moves, without the score",
       {.rows = plain, .limit = 0, .colorGoals = {3}},
       Lost},
      {"score met with no seconds",
       {.rows = plain, .limit = 0, .playMode = MODE_TIME, .scoreGoal = 150},
       Won},
      {"fruit missed",
       {.rows = {"R R B", "1 # Rv"}, .limit = 1, .fruitGoals = {0, 1}, .scoreGoal = 0},
       Lost},
      {"cream met", {.rows = plain, .limit = 1, .creamGoal = 1, .scoreGoal = 0}, Won},
      {"cream missed",
       {.rows = {"R R B", "1 # R 1"}, .limit = 1, .creamGoal = 2, .scoreGoal = 0},
       Lost},
      {"ice is all that counts", {.rows = iced, .limit = 1, .creamGoal = 2, .scoreGoal = 0}, Won},
      {"colour bombs missed", {.rows = plain, .limit = 1, .scoreGoal = 0, .id = {1, 48}}, Lost},
  };
  for (const auto& [name, level, verdict] : cases) {
    SCOPED_TRACE(name);
    TestBoard board(level);
    board.play({{2, 0}, Up});
    // The two checks together also cover GoesOn, for which both dialogs must be absent.
    EXPECT_EQ(GameScene::dialogWin != nullptr, verdict == Won);
    EXPECT_EQ(GameScene::dialogFail != nullptr, verdict == Lost);
  }
}

}  // namespace
