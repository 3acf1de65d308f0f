/*
 * Walks through the menus as a player does, by taps on pictures, swipes and the back key, from the
 * title through the chapters and the level chooser into a game. The fixture gives each test a
 * freshly launched `Game`, and its gestures step past the animation they start, so that the next
 * one meets a settled screen. A test that needs the screen still moving calls `game` directly.
 */
#include <gmock/gmock.h>

#include "app/LevelScene2.h"
#include "app/LoadingScene.h"
#include "app/SmallLevelScene.h"
#include "app/StartScene.h"
#include "autoplay/Game.h"
#include "game/GameScene.h"
#include "state/DataLevel.h"
#include "support/Screen.h"

namespace {

using engine::stage;
using screen::showing;

class Menus : public testing::Test {
 protected:
  void SetUp() override {
    // These statics outlive a test; the page and chapter that one leaves would change where the
    // next begins.
    LevelScene2::CURRENT_PAGE_NUM = LevelScene2::CURRENT_CHARPTER_RECORD = 0;
    wait();
  }
  void TearDown() override { EXPECT_THAT(game.warnings(), testing::IsEmpty()); }

  /// Longer than any pop-in, page move or opening delay.
  void wait() { game.step(35); }
  void tap(Vec2 location) {
    game.tap(location);
    wait();
  }
  void tap(const char* picture) { tap(screen::middleOf(picture)); }
  void swipe(float distance) {
    game.drag(kMiddle, kMiddle + Vec2{distance, 0});
    wait();
  }
  void back() {
    stage().backKeyReleased();
    wait();
  }
  void openChooser() {
    tap("btn_play_big.png");
    tap("lv_map1_on.png");
  }
  static Vec2 icon(int place) { return SmallLevelScene::getGridPoints()[place]; }

  static constexpr Vec2 kMiddle{240, 440};
  autoplay::Game game{{}};
};

TEST_F(Menus, LeadFromTheTitleIntoTheFirstLevel) {
  game.activity.setResult("ad_on_loading", 1);
  game.activity.setResult("beGiftAvailable", 1);
  openChooser();
  ASSERT_TRUE(showing<SmallLevelScene>());
  EXPECT_THAT(screen::textsIn(stage().runningScene()), testing::ElementsAre("1"));

  tap(icon(1));
  ASSERT_TRUE(showing<SmallLevelScene>()) << "level 2 is locked";
  tap(icon(0));
  // The back key must have no effect while the level loads: the loading scene still shows, and the
  // game follows after the next wait.
  back();
  ASSERT_TRUE(showing<LoadingScene>());
  EXPECT_TRUE(Flag::flag_has_native);
  wait();
  EXPECT_TRUE(showing<GameScene>());
  EXPECT_FALSE(Flag::flag_has_native);
}

TEST_F(Menus, TheBackKeyLeadsOutAgain) {
  game.activity.setResult("MyExit");
  openChooser();
  back();
  EXPECT_TRUE(showing<LevelScene2>());
  back();
  EXPECT_TRUE(showing<StartScene>());
  EXPECT_EQ(timesCalled(game, "MyExit"), 0);
  back();
  EXPECT_EQ(timesCalled(game, "MyExit"), 1);
}

TEST_F(Menus, MusicSwitchedOffStaysOffOnTheNextVisit) {
  tap("music0.png");
  tap("btn_play_big.png");
  back();
  EXPECT_FALSE(game.audio.isMusicPlaying());
  tap("music0.png");
  EXPECT_TRUE(game.audio.isMusicPlaying());
}

TEST_F(Menus, SwipesTurnOnePageAndOpenNothing) {
  tap("btn_play_big.png");
  // A swipe turns the page only beyond 60 units, so 61 does and 60 does not. However long, it
  // turns a single page, as 200 shows, and it stops at pages 0 and 3.
  const std::pair<float, int> swipes[] = {{61, 0},  {-61, 1}, {-60, 1}, {-200, 2},
                                          {-61, 3}, {-61, 3}, {61, 2}};
  for (const auto& [distance, page] : swipes) {
    swipe(distance);
    ASSERT_TRUE(showing<LevelScene2>()) << distance;
    EXPECT_EQ(LevelScene2::CURRENT_PAGE_NUM, page);
    EXPECT_EQ(screen::middleOf("page_dot0.png").x,
              screen::middleOf(screen::findAll("page_dot1.png")[page]).x);
  }
  tap("lv_map3_on.png");
  EXPECT_TRUE(showing<LevelScene2>()) << "chapter 3 is locked";
}

TEST_F(Menus, ATapThatOutlastsAPageMoveOpensThePictureThatWasTapped) {
  tap("btn_play_big.png");
  game.drag(kMiddle, kMiddle - Vec2{100, 0});
  game.step(2);
  // The touch begins two frames into the move away from chapter 1 and ends after it, somewhere
  // else. The chapter opened must be the one under the finger at the beginning.
  stage().touchBegan(screen::middleOf("lv_map1_on.png"));
  wait();
  stage().touchEnded(kMiddle);
  wait();
  ASSERT_TRUE(showing<SmallLevelScene>());
  EXPECT_EQ(LevelScene2::CURRENT_CHARPTER_RECORD, 1);
}

TEST_F(Menus, TheChooserKeepsItsPageWithinAChapter) {
  DataLevel::setLevelData(2, 1, 0);
  openChooser();
  swipe(-100);
  back();
  tap("lv_map1_on.png");
  EXPECT_EQ(SmallLevelScene::CURRENT_INDEX, 1);
  back();
  swipe(-100);
  tap("lv_map2_on.png");
  EXPECT_TRUE(screen::shows("gamebg01.jpg"));
  EXPECT_EQ(SmallLevelScene::CURRENT_INDEX, 0);
}

TEST_F(Menus, TheChooserTakesOneLevelAndOffersTheGift) {
  game.activity.setResult("beGiftAvailable", 1);
  DataLevel::setLevelData(1, 17, 2);
  DataLevel::setLevelData(1, 18, 0);
  openChooser();
  swipe(-100);
  // Without the fixture's wait the tap on `icon(1)` follows at once; the level taken first must
  // stand.
  game.tap(screen::middleOf("res_icon2.png"));
  tap(icon(1));
  EXPECT_EQ(GameScene::GAME_LEVEL, 17);
  EXPECT_EQ(screen::findAll("bg_gift.png").size(), 1u);
}

}  // namespace
