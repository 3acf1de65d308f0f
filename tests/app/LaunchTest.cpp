#include <gmock/gmock.h>

#include "app/StartScene.h"
#include "autoplay/Game.h"
#include "engine/Application.h"
#include "game/GameScene.h"
#include "state/DataLevel.h"
#include "support/Screen.h"

namespace {

using autoplay::Game;
using Music = platform::HeadlessAudio::MusicState;

TEST(Launch, FitsTheLayoutToTheScreen) {
  const struct {
    Size screen;
    bool small;
    float cell;
    int buttonY;
  } cases[] = {
      {{1080, 1920}, false, 50.42f, 444},
      {{480, 644}, false, 50.42f, 1000},
      {{4800, 6439}, true, 38.33f, 100},
      {{480, 620}, true, 35.38f, 1000},
  };
  for (const auto& [screen, small, cell, buttonY] : cases) {
    SCOPED_TRACE(screen.height);
    Game game({.screenSize = screen});
    // The answer is in screen pixels, while the layout is 480 wide: 1000 becomes 1000 * 480 / 1080
    // = 444 on the first screen and 100 on the third. The layout heights, 853, 644, 643.9 and 620,
    // show that the small layout begins just below 644.
    game.activity.setResult("get_Y_Button", 1000);
    StartScene::create();
    EXPECT_EQ(Flag::Win_W, 480);
    EXPECT_EQ(Flag::beSmallPhone, small);
    EXPECT_NEAR(Flag::Len, cell, 0.01);
    EXPECT_EQ(Flag::Y_button, buttonY);
    EXPECT_THAT(game.warnings(), testing::IsEmpty());
  }
}

TEST(Launch, ReachesTheTitleEvenWithoutItsPictures) {
  Game game({.assetsFolder = "/nonexistent"});
  EXPECT_TRUE(screen::showing<StartScene>());
  EXPECT_THAT(game.warnings(), testing::Contains(testing::HasSubstr("startbg0.jpg")));
}

TEST(Background, HoldsTheMusicAndBringsBackOnlyWhatShouldPlay) {
  const struct {
    bool musicOn;
    bool stopped;
    GameState state;
    Music afterwards;
  } cases[] = {
      {true, false, STATE_IDLE, Music::Playing},
      {true, true, STATE_IDLE, Music::Stopped},
      {true, true, STATE_PLAYING, Music::Playing},
      {false, true, STATE_PLAYING, Music::Stopped},
  };
  for (const auto& [musicOn, stopped, state, afterwards] : cases) {
    Game game({});
    DataLevel::setEnMusic(musicOn);
    if (stopped) Flag::stopMusic();
    GameScene::STATE_OF_GAME = state;

    engine::Application::instance()->onEnterBackground();
    EXPECT_FALSE(engine::stage().isAnimating());
    // It asks only that nothing plays, because music stopped beforehand has nothing to pause.
    EXPECT_NE(game.audio.musicState(), Music::Playing);
    engine::Application::instance()->onEnterForeground();
    EXPECT_TRUE(engine::stage().isAnimating());
    EXPECT_EQ(game.audio.musicState(), afterwards);
  }
}

TEST(Launch, EndsOnTheTitleAtFrame90WithItsSoundsLoadedAndItsMusicOn) {
  const Game game({});
  EXPECT_NEAR(std::chrono::duration<double>(game.clock.now()).count() * 60, 90, 0.1);
  EXPECT_EQ(game.audio.preloaded().size(), 11u) << "ten effects and the music";
  EXPECT_EQ(game.audio.music(), "bggame.ogg");
  EXPECT_FLOAT_EQ(game.audio.musicVolume(), 0.3f);
}

}  // namespace
