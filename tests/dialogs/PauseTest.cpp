/*
 * Checks that the pause dialog gives way to exactly one outcome, return to play or retry, even
 * when buttons and the back key are pressed together or while it is sliding. It also covers the
 * gift offer that retry can bring up, and the sound and music switches.
 */
#include "app/LoadingScene.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/DialogPaused.h"
#include "state/DataLevel.h"

namespace {

using engine::stage;

TEST(PauseDialog, ReturnsToPlayOnceWhateverIsPressedDuringItsSlides) {
  // Ten starting points, from frame 10 to frame 73, spread the first tap over the opening slide
  // and the time after it.
  for (int frames = 10; frames < 80; frames += 7) {
    SCOPED_TRACE(frames);
    DialogLevel level({"beGiftAvailable"});
    level.request(STATE_PAUSE);
    level.game.step(frames);
    level.tap("btn_close.png");
    // Close is pressed before retry in each round, so it is the first to count as soon as the
    // dialog takes touches. A retry that got through would show as a counted failure or a gift
    // offer.
    for (int frame = 0; frame < 20 && GameScene::dialogPaused; ++frame) {
      level.tap("btn_close.png");
      level.tap("btn_retry.png");
      stage().backKeyReleased();
      level.game.step();
    }
    level.wait(1);
    EXPECT_THAT(GameScene::layerPaused->children(), testing::IsEmpty());
    EXPECT_EQ(GameScene::STATE_OF_GAME, STATE_PLAYING);
    EXPECT_EQ(Flag::TIME_OF_FAIL, 0);
  }
}

TEST(PauseDialog, BesideANativeAdTheBackKeyClosesItAtOnce) {
  DialogLevel level({"ad_on_paused"});
  level.open(STATE_PAUSE);
  stage().backKeyReleased();
  // No frame is stepped after the key, so the dialog must close within the key's own call.
  EXPECT_EQ(GameScene::dialogPaused, nullptr);
  EXPECT_EQ(GameScene::STATE_OF_GAME, STATE_PLAYING);
  EXPECT_FALSE(Flag::flag_has_native);
}

TEST(PauseDialog, RetryCountsOneFailureAndCannotBeTakenBack) {
  DialogLevel level({"beGiftAvailable"});
  level.open(STATE_PAUSE);
  level.tap("btn_retry.png");
  // The key follows in the same frame as retry and must not undo it.
  stage().backKeyReleased();
  level.wait(0.5f);
  EXPECT_EQ(Flag::TIME_OF_FAIL, 1);
  EXPECT_EQ(GameScene::STATE_OF_GAME, STATE_IDLE);

  // By now the gift offer is up, and closing it completes the retry.
  level.tap("btn_close.png");
  level.game.step();
  EXPECT_TRUE(screen::showing<LoadingScene>());
}

TEST(PauseDialog, TheBackKeyOverTheGiftOfferOfRetryStillReturnsToPlay) {
  DialogLevel level({"beGiftAvailable"});
  level.open(STATE_PAUSE);
  level.tap("btn_retry.png");
  level.wait(0.5f);
  ASSERT_TRUE(screen::shows("bg_gift.png"));

  stage().backKeyReleased();
  // The second press comes before any frame has passed, and it must not open a new pause.
  stage().backKeyReleased();
  level.wait(0.5f);
  EXPECT_THAT(GameScene::layerPaused->children(), testing::IsEmpty());
  EXPECT_EQ(GameScene::STATE_OF_GAME, STATE_PLAYING);
  // The failure counted by retry stays counted even though play goes on.
  EXPECT_EQ(Flag::TIME_OF_FAIL, 1);
  EXPECT_TRUE(level.game.isInLevel());

  stage().backKeyReleased();
  level.wait(1.2f);
  EXPECT_TRUE(GameScene::dialogPaused);
}

TEST(PauseDialog, SwitchesActAtOnceAndAreSaved) {
  DialogLevel level;
  auto& audio = level.game.audio;
  level.open(STATE_PAUSE);
  audio.forgetEffects();

  level.tap("soundx0.png");
  level.tap("musicx0.png");
  EXPECT_FALSE(DataLevel::getEnSound() || DataLevel::getEnMusic() || audio.isMusicPlaying());
  // The sound switch acts before its own click would be heard, so turning sound off is silent.
  EXPECT_EQ(audio.timesPlayed("msc_button.ogg"), 0);

  // A new dialog knows that both are off.
  level.tap("btn_close.png");
  level.wait(0.5f);
  level.open(STATE_PAUSE);
  // Music is switched first, while sound is still off, so only the tap on the sound switch is
  // heard.
  level.tap("musicx0.png");
  level.tap("soundx0.png");
  EXPECT_TRUE(DataLevel::getEnSound() && DataLevel::getEnMusic() && audio.isMusicPlaying());
  EXPECT_EQ(audio.timesPlayed("msc_button.ogg"), 1);
}

}  // namespace
