/*
 * Follows a level from its start: the plate that shows the goal, the change to play, and the
 * guided swap of the first levels. Play begins only when the plate has gone, and the guide appears
 * a few frames later, so the tests step through these stages in that order. The later tests make
 * sure that a pause neither loses the lesson nor plays its swap too early.
 */
#include <gmock/gmock.h>

#include "dialogs/DialogGuide.h"
#include "dialogs/DialogTarget.h"
#include "support/Screen.h"
#include "support/TestBoard.h"

namespace {

using autoplay::Game;
using engine::stage;
using Names = std::vector<std::string>;

TEST(GoalPlate, ShowsTheLevelsGoalAndThenStartsPlay) {
  // Colours with a goal of 0 are left out: {4, 0, 5, 0, 6} shows candies 0, 2 and 4. A score is
  // drawn as one picture per digit and has no text, so 8 * 200 = 1600 gives mt1, mt6, mt0, mt0.
  const struct {
    DrawnLevel level;
    Names pictures;
    Names counts;
  } cases[] = {
      {{.colorGoals = {4, 0, 5, 0, 6}},
       {"candy0.png", "candy2.png", "candy4.png"},
       {"4", "5", "6"}},
      {{.colorGoals = {1, 2, 3, 4, 5}},
       {"candy0.png", "candy1.png", "candy2.png", "candy3.png", "candy4.png"},
       {"1", "2", "3", "4", "5"}},
      {{.fruitGoals = {0, 2}}, {"fruit1.png"}, {"2"}},
      {{.id = {1, 48}}, {"candyking.png"}, {"8"}},
      // Eight candies at 200 points each.
      {{.goalMode = GOAL_SCORE},
       {"mt1.png", "mt6.png", "mt0.png", "mt0.png", "txt_getscores.png"},
       {}},
      // Nothing asked for but the score, though not in the score mode.
      {{}, {"mt1.png", "mt6.png", "mt0.png", "mt0.png", "txt_getscores.png"}, {}},
  };
  for (auto [level, pictures, counts] : cases) {
    SCOPED_TRACE(pictures.front());
    Game game({});
    // The exit is for the fruit goal.
    level.rows = {"R R B Y", "B Y R Bv"};
    // A spare row would add candies to the eight from which the score goal is worked out.
    level.spareRow = false;
    // The drawn level must be in place before the game enters it.
    overrideLevel(level.id, level.line());
    ASSERT_TRUE(game.enter(level.id, 1));
    EXPECT_EQ(screen::picturesIn(DialogTarget::bg), pictures);
    EXPECT_EQ(screen::textsIn(DialogTarget::bg), counts);

    // The plate still holds play back after 91 frames and must have let go by frame 95.
    game.step(91);
    EXPECT_EQ(GameScene::STATE_OF_GAME, STATE_IDLE);
    game.step(4);
    EXPECT_EQ(GameScene::STATE_OF_GAME, STATE_PLAYING);
    EXPECT_FALSE(GameScene::dialogTarget);
  }
}

// A failed ASSERT leaves only this helper, and the calling test goes on.
void enterTutorial(Game& game, int level) {
  ASSERT_TRUE(game.enter({1, level}, 1));
  ASSERT_TRUE(game.stepUntil([] { return !GameScene::dialogTarget; }, 100));
}

TEST(Tutorial, TakesOnlyItsOwnSwapFromEitherEnd) {
  // One pair of cells for each guided level, looked up by level - 1, so a further guided level
  // needs a further pair. Cells that differ by 9 lie one above the other, and those that differ by
  // 1 side by side.
  const autoplay::Swap lessons[] = {{67, 58}, {67, 58}, {51, 50}, {58, 49}, {57, 58}};
  Game game({});
  for (int level = 1; level <= kGuideLevels; ++level) {
    const auto [a, b] = lessons[level - 1];
    for (const auto& [from, to] : {std::pair{a, b}, {b, a}}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " from " << from);
      enterTutorial(game, level);
      game.step(13);
      EXPECT_FALSE(GameScene::dialogGuide->isVisible());
      game.step();
      EXPECT_TRUE(GameScene::dialogGuide->isVisible());

      const int moves = Flag::FLAG_GAME_MOVE_TIME;
      // This drags the right candy the opposite way: from 67, whose partner is 58, it goes to 2 *
      // 67 - 58 = 76.
      game.swap({from, 2 * from - to});
      game.swap({39, 40});
      ASSERT_TRUE(GameScene::dialogGuide);
      game.swap({from, to});
      EXPECT_FALSE(GameScene::dialogGuide);
      EXPECT_TRUE(game.stepUntil([&] { return Flag::FLAG_GAME_MOVE_TIME == moves - 1; }, 60));
    }
  }
}

TEST(Tutorial, SurvivesAPauseUnderAHeldFinger) {
  Game game({});
  enterTutorial(game, 1);
  // The finger is still down when the back key opens the pause, and it moves and lifts while the
  // dialog is up. The lesson must not be left waiting for that touch.
  stage().touchBegan(Game::centreOf(67));
  stage().backKeyReleased();
  game.step(60);
  stage().touchMoved(Game::centreOf(67) + Vec2{0, 5});
  stage().touchEnded({});
  stage().backKeyReleased();
  game.step(30);

  ASSERT_TRUE(GameScene::dialogGuide);
  EXPECT_TRUE(GameScene::dialogGuide->isVisible());
  game.swap({67, 58});
  EXPECT_TRUE(game.stepUntil([] { return Flag::FLAG_SCORE_USER > 0; }, 60));
}

TEST(Tutorial, KeepsItsSwapForTheEndOfAPauseAskedForInTheSameFrame) {
  Game game({});
  for (const bool dragFirst : {true, false}) {
    SCOPED_TRACE(dragFirst ? "drag, then back key" : "back key, then drag");
    enterTutorial(game, 1);
    game.step(14);
    const Candy* lifted = Cube::registeredCandy(GameScene::getCube(67));
    const Vec2 from = lifted->position();
    const int moves = Flag::FLAG_GAME_MOVE_TIME;

    // No frame passes between the drag and the back key, so both orders reach the game in the same
    // frame.
    if (dragFirst) game.swap({67, 58});
    stage().backKeyReleased();
    if (!dragFirst) game.swap({67, 58});
    game.step(60);
    ASSERT_TRUE(GameScene::dialogPaused);
    // The guide has gone because the swap was accepted, yet the candy has not moved and no move is
    // spent until the pause ends.
    EXPECT_FALSE(GameScene::dialogGuide);
    EXPECT_EQ(lifted->position(), from);
    EXPECT_EQ(Flag::FLAG_SCORE_USER, 0);
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, moves);

    stage().backKeyReleased();
    EXPECT_TRUE(game.stepUntil(
        [&] { return Flag::FLAG_SCORE_USER > 0 && Flag::FLAG_GAME_MOVE_TIME == moves - 1; }, 60));
  }
}

}  // namespace
