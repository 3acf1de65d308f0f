/*
 * Feeds touches to a board and checks which of them become swaps, what a swap costs and what is
 * left when a touch is cancelled. Touches go in through engine::stage() or through the drag
 * helpers and take effect as frames are stepped, so a test steps between one event and the next,
 * and lets the board settle before it compares pictures or moves left. Cells count from the bottom
 * left, while a sketch lists its top row first.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "support/TestBoard.h"

namespace {

TEST(Touch, HalfACellInTheMainDirectionSwaps) {
  const struct {
    Vec2 cells;
    std::optional<At> partner;
  } cases[] = {{{0.49f, 0}, {}},           {{0.51f, 0}, At{2, 1}}, {{0.6f, -0.59f}, At{2, 1}},
               {{-0.6f, 0.59f}, At{0, 1}}, {{0.2f, 3}, At{1, 2}},  {{0.3f, -1}, At{1, 0}}};
  for (const auto& [cells, partner] : cases) {
    SCOPED_TRACE(testing::Message() << cells.x << ", " << cells.y);
    TestBoard board({.rows = {"# B #", "Y R P", "# G #"}});
    const Vec2 from = board.cube({1, 1})->position();
    board.game.drag(from, from + cells * Flag::Len);
    // No two candies here are alike, so the swap will slide back. After 11 frames the red is still
    // in its partner's cell, which is the time to look.
    board.step(11);
    EXPECT_EQ(board.sign(partner.value_or(At{1, 1})), "R");
    board.settle();
  }
}

// Moving left by one cell gives G P P P on top, and the three purples go. The finger is then over
// the green that it has just swapped.
TEST(Touch, AFingerHeldOnAfterItsSwapAsksForNoOther) {
  // The green candy pressed brings in the purple that makes the top row's line. Held on and drawn
  // down, the finger would swap it again, into the line of green below.
  TestBoard board({.rows = {"P G P P", "Y G G B"}});
  const Vec2 from = board.cube({1, 1})->position();
  engine::stage().touchBegan(from);
  board.step();
  engine::stage().touchMoved(from - Vec2{Flag::Len, 0});
  board.step();
  board.settle();
  ASSERT_EQ(board.picture(), (Sketch{"G . . .", "Y G G B"}));

  // Drawn down, a second swap would trade that green for the yellow below and make G G G B. It has
  // to be ignored until the finger lifts, so the picture stays and one move of ten is spent.
  const Vec2 below = from - Vec2{Flag::Len, 2 * Flag::Len};
  engine::stage().touchMoved(below);
  board.step();
  board.settle();
  engine::stage().touchEnded(below);
  board.settle();
  EXPECT_EQ(board.picture(), (Sketch{"G . . .", "Y G G B"}));
  EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 9);
}

// In the first row the swap is made, finds no line and slides back with a sound. In the others a
// wall, a lock, an obstacle, an empty cell or a hidden one stops it from starting, though three of
// a colour would line up in most of them. The V next to a P would spread if the attempt counted as
// a turn.
TEST(Touch, ASwapThatCannotBeOrDoesNothingIsFree) {
  for (const auto& [row, slidesBack] : {std::pair{"R B Y R # V P", true},
                                        {"R] B Y R", false},
                                        {"R B! R R", false},
                                        {"R! B R R", false},
                                        {"R 1 R R", false},
                                        {"R . R R", false},
                                        {"R # R R", false}}) {
    SCOPED_TRACE(row);
    TestBoard board({.rows = {row}});
    board.play({{0, 0}, Right});
    board.step(60);
    board.settle();
    EXPECT_EQ(board.picture(), Sketch{row});
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 10);
    // The flag compares as a number: the sound is played once or not at all.
    EXPECT_EQ(board.game.audio.timesPlayed("msc_unswap.ogg"), slidesBack);
  }
}

TEST(Touch, APressThatTheSystemCancelsGivesItsCandyItsSizeBack) {
  for (const bool inBackground : {false, true}) {
    SCOPED_TRACE(inBackground ? "in the background" : "cancelled");
    TestBoard board({.rows = {"R B R R"}});
    const Candy* pressed = board.candy({1, 0});
    engine::stage().touchBegan(pressed->position());
    board.step();
    // A press shrinks its candy to nine tenths of its base scale. Checking this first shows that
    // there is something to restore.
    EXPECT_NEAR(pressed->scale() / pressed->baseScale, 0.9, 0.001);
    // The system can take a touch away in two ways, by cancelling it or by sending the game to the
    // background. Neither brings a touchEnded.
    if (inBackground) {
      engine::Application::instance()->onEnterBackground();
      board.step();
      engine::Application::instance()->onEnterForeground();
    } else {
      engine::stage().touchCancelled();
    }
    board.step();
    EXPECT_EQ(pressed->scale(), pressed->baseScale);
    board.settle();
  }
}

// The first swap, where there is one, turns the top row into B R R R and spends a move. The drag
// from the last column has no neighbour to swap with and is free.
TEST(Touch, ATouchAfterOneThatTheSystemCancelledSwapsTheCandyUnderIt) {
  // What the cancelled touch had done: a press, a drag that asked for a swap, a drag off the board.
  const struct {
    const char* name;
    std::optional<Drag> dragged;
    int movesSpent;
  } cases[] = {{"pressed", {}, 0},
               {"swapped", Drag{{0, 1}, Right}, 1},
               {"off the board", Drag{{3, 1}, Right}, 0}};
  for (const auto& [name, dragged, movesSpent] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = {"R B R R", "G Y G G"}});
    const Vec2 finger = board.cube(dragged ? dragged->from : At{3, 0})->position();
    engine::stage().touchBegan(finger);
    board.step();
    if (dragged) {
      engine::stage().touchMoved(finger + Vec2{Flag::Len, 0});
      board.step();
    }
    engine::stage().touchCancelled();
    board.settle();
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 10 - movesSpent);

    // The new touch turns G Y G G into Y G G G. Had the game held on to the cancelled touch, this
    // swap would be lost or would start from the wrong candy.
    board.play({{0, 0}, Right});
    EXPECT_EQ(board.sign({0, 0}), "Y");
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 9 - movesSpent);
  }
}

// A swap in the spare row sets things going, then a drag on the first two cells is tried in each
// frame until the board rests. The rows differ in what is still to come after the crush, such as a
// V that spreads or a timer that reaches zero.
TEST(Touch, NoSwapIsTakenBeforeTheLastOneHasItsVerdict) {
  for (const char* row : {"R B Y Y # R^ P", "R B Y Y # V P", "R B Y Y # P@1", "R B Y Y"}) {
    SCOPED_TRACE(row);
    TestBoard board({.rows = {row}});
    board.dragInSpareRow();
    board.stepUntil([&] {
      // This is asked before the drag, since at rest the swap would rightly be taken. A timer that
      // runs out ends in the fail dialog instead, so that ends the wait too.
      if (GameScene::isAtRest() || GameScene::dialogFail) return true;
      board.drag({{0, 0}, Right});
      EXPECT_EQ(board.candy({0, 0})->moveState, MOVE_NORMAL);
      return false;
    });
    board.settle();
    EXPECT_THAT(board.picture()[0], testing::StartsWith("R B"));
  }
}

}  // namespace
