/*
 * Follows a turn from the swap to its verdict, and what happens between turns: hints, shuffles,
 * praise, the countdown, the reward after a loss and the pause. Each test draws a board where one
 * swap has a known result, plays it, and steps frames until a condition holds or the board
 * settles. Counters such as Flag::TIMES_NO_MORE_MATCH and Flag::TIME_OF_FAIL are set by hand where
 * a test needs a state that would take long to play up to.
 */
#include <gmock/gmock.h>

#include "board/Fall.h"
#include "support/TestBoard.h"

namespace {

/// A swap of the first two cells of the top row.
Drag firstSwap(const Sketch& rows) { return {{0, static_cast<int>(rows.size()) - 1}, Right}; }

// Needs a lost level with the rating offer as the one dialog open. An ASSERT that fails here
// leaves this function but not the test that called it.
void acceptRatingOffer(TestBoard& board) {
  ASSERT_EQ(GameScene::layerPaused->children().size(), 1);
  ASSERT_TRUE(GameScene::dialogRate);
  // The panel is given a second to come to rest, so that the tap is aimed at where it ends up.
  board.step(60);
  const Node* panel = GameScene::layerPaused->children().front()->children().front();
  // The button is found by its place, in the middle and just above the bottom edge of the panel.
  board.game.tap(panel->toWindow(panel->contentSize().at(0.5f, 0.05f)));
  board.step();
}

// The single move is spent at once, but the goal is met only when the slow effect has ended. A
// verdict given at the first crush would find no moves left and an unmet goal, and so lose the
// level.
TEST(Turn, TheVerdictWaitsForAllThatTheLastMoveSetOff) {
  const struct {
    const char* name;
    DrawnLevel level;
  } cases[] = {
      {"a fruit's flight", {.rows = {"Rv F R R"}, .fruitGoals = {1, 0}}},
      {"a colour bomb's particles", {.rows = {"Y- Y| K", "#", "########B"}, .colorGoals = {0, 1}}},
      {"a box's removal", {.rows = {"R Y R R B^ B B"}, .colorGoals = {0, 3}}},
  };
  for (auto [name, level] : cases) {
    SCOPED_TRACE(name);
    level.limit = 1;
    // With no points to earn, the fruit or colour goal alone decides.
    level.scoreGoal = 0;
    TestBoard board(level);
    board.play(firstSwap(level.rows));
    EXPECT_TRUE(GameScene::dialogWin);
  }
}

// The swap may crush in several rounds or end in a shuffle, yet the bottom row must see one turn.
// The timer goes from 9 to 8 and the V takes one neighbour; a second turn would show as 7 or as a
// third V.
TEST(Turn, ObstaclesAndTimersActOncePerSwap) {
  for (const char* row : {"R B R R", "Y- Y| K R", "R Y R R B^ B B"}) {
    for (const bool shuffles : {false, true}) {
      SCOPED_TRACE(testing::Message() << row << (shuffles ? ", then shuffles" : ""));
      // The spare row always offers a move. Without it the board is dead after the swap, and so it
      // shuffles.
      TestBoard board({.rows = {row, "#", "# # # P@9! # V P G P"}, .spareRow = !shuffles});
      board.play({{0, 2}, Right});
      EXPECT_EQ(Flag::TIMES_NO_MORE_MATCH > 0, shuffles);
      EXPECT_THAT(board.picture().back(), testing::ContainsRegex("P@8! # V V [^V]"));
    }
  }
}

TEST(Hint, PulsesAMoveAfter200IdleFramesUntilATouch) {
  TestBoard board({.rows = {"R R B R"}});
  // Swapping the last red with the blue completes R R R, so this is the candy that the hint moves.
  const Candy* hinted = board.candy({3, 0});
  const auto pulses = [&] { return hinted->hasActions(); };
  // The frame in which play begins is the first idle one, and so is the frame of a touch.
  EXPECT_EQ(1 + board.stepUntil(pulses), 200);
  // Half a second in, the pulse is at its largest, 1.2 times the base scale.
  board.step(30);
  EXPECT_NEAR(hinted->scale() / hinted->baseScale, 1.2, 0.02);
  // The touch must stop the pulse, restore the exact scale and start the count again from its own
  // frame.
  board.game.tap(board.cube({0, 0})->position());
  board.step();
  EXPECT_EQ(hinted->scale(), hinted->baseScale);
  EXPECT_EQ(1 + board.stepUntil(pulses), 200);
}

TEST(Hint, PulsesFromFullSizeThoughATouchIsStillBouncingItsCandy) {
  // A drag that asks for no swap leaves the hint's count running from the press. A touch that
  // begins after one that the system cancelled presses its candy afresh. The bounce lasts 12
  // frames.
  for (const bool afterCancel : {false, true}) {
    for (const int bouncedFor : {2, 5, 8, 11}) {
      SCOPED_TRACE(testing::Message() << (afterCancel ? "after a cancel, " : "") << bouncedFor);
      TestBoard board({.rows = {"R R B R"}});
      Candy* hinted = board.candy({3, 0});
      const Vec2 finger = hinted->position();
      engine::stage().touchBegan(finger);
      if (afterCancel) {
        board.step();
        engine::stage().touchCancelled();
        engine::stage().touchBegan(finger);
      }
      // The hint comes in the 200th frame after the press.
      board.step(200 - bouncedFor);
      // Up from the top row, where there is nothing to swap with.
      engine::stage().touchMoved(finger + Vec2{0, Flag::Len});
      // A further second lets the bounce die out, so that what is measured next is the pulse
      // alone.
      board.step(bouncedFor + 60);

      // Both start outside the range of the pulse, so the first frame replaces them. Had the hint
      // taken a half-bounced scale for full size, the smallest value would differ from 1.
      float smallest = 2;
      float largest = 0;
      for (int frame = 0; frame < 60; ++frame) {
        board.step();
        smallest = std::min(smallest, hinted->scale() / hinted->baseScale);
        largest = std::max(largest, hinted->scale() / hinted->baseScale);
      }
      EXPECT_NEAR(smallest, 1, 0.01);
      EXPECT_NEAR(largest, 1.2, 0.01);
      engine::stage().touchEnded(finger);
      board.step();
      EXPECT_EQ(hinted->scale(), hinted->baseScale);
      board.settle();
    }
  }
}

// The swap crushes three greens and leaves no move. Reds stand in pairs next to cells that a
// shuffle can fill with a third, so a red that is counted was crushed by a shuffle.
TEST(Shuffle, EndsThoughItsCandiesAreCrushedAsTheyArrive) {
  int crushedByShuffles = 0;
  for (int seed = 1; seed <= 8; ++seed) {
    TestBoard board({.rows = {"G P G G # F", "#", "R R B # R R B # R", "#", "R R B # R! R Y"},
                     .spareRow = false,
                     .seed = seed});
    board.play({{0, 4}, Right});
    EXPECT_GT(Flag::TIMES_NO_MORE_MATCH, 0);
    // The fruit must still be in its own cell: shuffling does not move it.
    EXPECT_EQ(board.sign({5, 4}), "F");
    crushedByShuffles += Flag::FLAG_COOKIE_LIST_USER[COLOR_RED];
  }
  // Not each seed brings such a crush, so the sum over all eight is tested. Without it the test
  // could pass and show nothing.
  EXPECT_GT(crushedByShuffles, 0);
}

// The swap crushes the three reds and leaves a lone blue. No shuffle can give it a move, so the
// count runs up to 13 and the level is lost.
TEST(Shuffle, TheThirteenthLosesEvenWithOneCandyToShuffle) {
  TestBoard board({.rows = {"R B R R"}, .spareRow = false});
  board.play({{0, 0}, Right});
  EXPECT_EQ(Flag::TIMES_NO_MORE_MATCH, 13);
  EXPECT_TRUE(GameScene::dialogFail);
}

// Banners come at 25, 70 and 90. At 49 and 69 the first is not repeated, and 200 adds no fourth.
TEST(Praise, ComesOnceForEachLengthOfChain) {
  TestBoard board({.rows = {"R"}});
  const auto shown = [] { return GameScene::layerAnimation_4->children().size(); };
  for (const auto& [crushed, banners] :
       {std::pair{24, 0}, {25, 1}, {49, 1}, {69, 1}, {70, 2}, {89, 2}, {90, 3}, {200, 3}}) {
    GameScene::CrushCount = crushed;
    board.step();
    EXPECT_EQ(shown(), banners) << crushed;
  }
}

TEST(Countdown, StartsWithTheFirstTouchAndEndsTheLevel) {
  TestBoard board({.rows = {"R B R R"}, .limit = 5, .playMode = MODE_TIME});
  // Three seconds without a touch, and the time still stands at 5.
  board.step(180);
  EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 5);
  board.drag({{0, 0}, Right});
  board.step(120);
  EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 3) << "two seconds, and nothing for the swap";
  // Three seconds are left, or about 180 frames, less those already run of the current one. The
  // margin covers that.
  EXPECT_NEAR(board.stepUntil([] { return GameScene::dialogFail != nullptr; }), 150, 40);
  EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 0);
}

TEST(Countdown, MayRunOutAtAnyFrameOfASwap) {
  // The three greens of the spare row, which the player keeps trying once the time is out.
  constexpr autoplay::Swap kLateSwap{kCellCount - kBoardSide + 3, kCellCount - kBoardSide + 2};
  for (const char* row : {"R B R R", "R B Y R", "K B Y B"}) {
    // Each count places the drag at another frame of a second, which is also the whole time limit.
    for (int frames = 0; frames < 60; ++frames) {
      SCOPED_TRACE(testing::Message() << row << " after " << frames);
      TestBoard board({.rows = {row}, .limit = 1, .playMode = MODE_TIME});
      board.step(frames);
      board.drag({{0, 0}, Right});
      // Once the time is out, the swap of greens is tried in each frame until the dialog opens. A
      // single one taken would show in the green count.
      board.stepUntil([&board, kLateSwap] {
        if (Flag::FLAG_GAME_MOVE_TIME == 0) board.game.swap(kLateSwap);
        return GameScene::dialogFail != nullptr;
      });
      board.settle();
      // The row is unchanged if the swap slid back or came too late. Otherwise the reds are gone
      // and leave B, or the K has cleared the blues and leaves Y.
      EXPECT_THAT(board.picture()[0], testing::AnyOf(row, "B . . .", ". . Y ."));
      EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_GREEN], 0) << "a swap after the time ran out";
    }
  }
}

TEST(Countdown, MaySetACandyFallingWhoseTimerIsAboutToExplode) {
  for (int frames = 0; frames < 60; frames += 3) {
    SCOPED_TRACE(frames);
    // The timed candy waits on a portal that has carried its most, until the move ends.
    TestBoard board({.rows = {".] .", ".] .", "R@1] ."},
                     .portals = {{{0, 0}, {1, 2}}},
                     .limit = 20,
                     .playMode = MODE_TIME});
    // The portal counts as used up for this move, which holds the candy above it back. When the
    // move ends it lets go, at about the moment the timer is read.
    board.cube({0, 0})->carried = Fall::kMostCarriedInAMove;
    const Handle<Candy> timed = board.candy({0, 0});
    board.step(frames);
    board.dragInSpareRow();
    board.stepUntil([&timed] { return timed->bombTimerCount == 0; });
    // The last second is set here, so the time runs out close to when the timer reaches zero. The
    // starting offset varies how the two fall together.
    Flag::FLAG_GAME_MOVE_TIME = 1;
    board.settle();
    EXPECT_TRUE(Candy::flag_bombtimer_zero_occur);
  }
}

// What lost the level must not lose it again at once: the timer at zero in the first case, the
// shuffle count in the second.
TEST(Reward, IsPlayableWhateverLostTheLevel) {
  const struct {
    const char* name;
    DrawnLevel level;
    int shufflesBefore = 0;
  } cases[] = {
      {"a bomb timer", {.rows = {"R B R R # Y@1"}}},
      {"the shuffle count", {.rows = {"R B R R"}}, 13},
  };
  for (const auto& [name, level, shufflesBefore] : cases) {
    SCOPED_TRACE(name);
    TestBoard board(level);
    // Set so that this loss brings up the rating offer, which acceptRatingOffer() insists on.
    Flag::TIME_OF_FAIL = 2;
    Flag::TIMES_NO_MORE_MATCH = shufflesBefore;
    board.play({{0, 0}, Right});
    acceptRatingOffer(board);
    board.settle();
    board.pass();
    EXPECT_TRUE(GameScene::isAtRest());
    // Of 10 moves the swap spent one, so 13 is four more than the 9 that were left, after pass()
    // has had its turn.
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 13);
  }
}

// The swap clears the reds, and the colours left stand in pairs that no swap can make three. Moves
// alone would not help, so the reward has to be followed by a shuffle.
TEST(Reward, ShufflesADeadBoard) {
  TestBoard board({.rows = {"R B R R", "#", "Y Y P P G G B"}, .spareRow = false, .limit = 1});
  Flag::TIME_OF_FAIL = 2;
  board.play({{0, 2}, Right});
  acceptRatingOffer(board);
  board.settle();
  EXPECT_GT(Flag::TIMES_NO_MORE_MATCH, 0);
}

TEST(Pause, FreezesAFallUntilItCloses) {
  TestBoard board({.rows = {"R", ".", ".", "."}});
  const Candy* candy = board.candy({0, 3});
  board.dragInSpareRow();
  // The pause has to come while the candy is moving, or its standing still would prove nothing.
  board.stepUntil([&] { return candy->moveState == MOVE_START; });
  engine::stage().backKeyReleased();
  board.step();
  const Vec2 frozenAt = candy->position();
  board.step(120);
  EXPECT_EQ(candy->position(), frozenAt);
  // The same key that opened the pause closes it, and the fall has to go on to the bottom cell.
  engine::stage().backKeyReleased();
  board.stepUntil(GameScene::isAtRest);
  board.settle();
  EXPECT_EQ(board.sign({0, 0}), "R");
}

}  // namespace
