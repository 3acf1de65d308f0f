/*
 * Checks the offers that can come before the fail dialog or a new level: a video or a rating in
 * return for more moves or seconds, and a gift box. Each must pay out at most once and only when
 * taken up, and a declined offer must lead on to where the player was going. Much of the state is
 * static, in Flag, GameScene and DialogGift, so tests set the values they depend on before opening
 * a dialog.
 */
#include <map>

#include "dialogs/DialogFixture.h"
#include "dialogs/DialogGift.h"
#include "dialogs/DialogVideo.h"
#include "state/DataLevel.h"

namespace {

/// Every third failure brings an offer.
void failThirdTime(DialogLevel& level, int left = 0) {
  // Two failures are already counted, so the one opened here is the third.
  Flag::TIME_OF_FAIL = 2;
  Flag::FLAG_GAME_MOVE_TIME = left;
  level.open(STATE_FAIL);
}

TEST(Offers, GrantTheirRewardOnce) {
  // With 3 moves left the video ends at 5 and not at 8, so its reward replaces what was left.
  const struct {
    bool video;
    PlayMode mode;
    int left;
    int granted;
  } cases[] = {
      {true, MODE_MOVES, 3, 5},
      {true, MODE_TIME, 0, 15},
      {false, MODE_MOVES, 3, 8},
  };
  for (const auto& [video, mode, left, granted] : cases) {
    SCOPED_TRACE(granted);
    DialogLevel level({}, {.playMode = mode});
    level.game.activity.setResult("can_PlayVideo", video);
    failThirdTime(level, left);

    // The position is read before the first tap, since the second one must hit the same spot even
    // if the button has gone.
    const Vec2 accept = screen::middleOf(video ? "btn_video.png" : "btn_rate_fail.png");
    level.game.tap(accept);
    level.game.tap(accept);
    level.wait(2);
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, granted);
    EXPECT_EQ(level.calls(video ? "play_Video" : "rate"), 1);
    EXPECT_EQ(DataLevel::getRateState(), !video);
    EXPECT_TRUE(GameScene::isAtRest());
    EXPECT_TRUE(level.game.audio.isMusicPlaying());
  }
}

TEST(Offers, OnceDeclinedLeadToTheFailDialogAndNoReward) {
  for (const bool video : {true, false}) {
    DialogLevel level;
    level.game.activity.setResult("can_PlayVideo", video);
    failThirdTime(level);

    const Vec2 accept = screen::middleOf(video ? "btn_video.png" : "btn_rate_fail.png");
    level.tap("btn_close.png");
    // A touch where the accept button was must have no effect once the offer is declined.
    level.game.tap(accept);
    level.wait(1);
    EXPECT_TRUE(GameScene::dialogFail);
    EXPECT_EQ(GameScene::layerPaused->children().size(), 1u);
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 0);
    // The count has gone from 2 to 4, past the third failure, so the fail dialog stands without a
    // further offer.
    EXPECT_EQ(Flag::TIME_OF_FAIL, 4);
  }
}

TEST(VideoOffer, RunsOutTenSecondsAfterItHasArrived) {
  DialogLevel level({"can_PlayVideo"});
  failThirdTime(level);
  // Opening has already taken about 1.2 seconds. Half the bar after 4.5 more means that the ten
  // seconds began some 0.7 after the request, so the offer must end near 10.7: it still stands at
  // 10.6 and is gone at 10.9.
  level.wait(4.5f);
  EXPECT_NEAR(static_cast<engine::ProgressBar*>(screen::find("prog1.png"))->percentage(), 50, 1);
  level.wait(4.9f);
  EXPECT_TRUE(GameScene::dialogVideo);
  level.wait(0.3f);
  EXPECT_FALSE(GameScene::dialogVideo);
  EXPECT_TRUE(GameScene::dialogFail);
}

TEST(VideoOffer, AcceptedAtTheLastMomentEndsOneWayOnly) {
  int rewards = 0;
  constexpr int kTries = 8;
  // Each try taps one frame later than the last, across the moment when time runs out. A try ends
  // either with the reward and no fail dialog, or with the fail dialog and no reward.
  for (int late = 0; late < kTries; ++late) {
    DialogLevel level({"can_PlayVideo"});
    failThirdTime(level);
    level.game.step(548 + late);
    level.tap("btn_video.png");
    level.wait(1);
    const int rewarded = level.calls("play_Video");
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, rewarded * 5) << late;
    EXPECT_EQ(GameScene::dialogFail == nullptr, rewarded == 1) << late;
    rewards += rewarded;
  }
  // These two checks prove that the tries cover both outcomes. If the timing of the dialog
  // changes, the first frame above has to move with it.
  EXPECT_GT(rewards, 0);
  EXPECT_LT(rewards, kTries);
}

TEST(GiftOffer, GivesWhatItShowsOnlyIfItWasOpened) {
  for (const char* opener : {"", "red.png", "btn_play2.png"}) {
    SCOPED_TRACE(opener);
    DialogLevel level({"beGiftAvailable"});
    // A gift of 2 is set beforehand, so the unopened case shows that closing clears it.
    DialogGift::type_num = 2;
    level.open(STATE_FAIL);
    level.tap("btn_tryagain.png");
    level.wait(0.5f);

    const bool opened = *opener;
    if (opened) {
      const Vec2 box = screen::middleOf("red.png");
      level.tap(opener);
      // A second tap on the box must not change the gift on display.
      level.game.tap(box);
      EXPECT_THAT(
          screen::picturesIn(DialogGift::bg),
          testing::Contains(Candy::getRes(DialogGift::type_color, DialogGift::candyType())));
      EXPECT_EQ(screen::textsIn(DialogGift::bg).back(), std::to_string(DialogGift::type_num));
    }
    level.tap("btn_close.png");
    EXPECT_EQ(DialogGift::type_num > 0, opened);
    EXPECT_EQ(level.calls("show_full"), opened);
    EXPECT_TRUE(engine::stage().isSceneChanging());
    // The number is static and would otherwise carry over into later tests.
    DialogGift::type_num = 0;
  }
}

TEST(GiftOffer, DrawsByItsOdds) {
  platform::HeadlessRig rig;
  srand48(1);
  constexpr int kDraws = 10'000;
  // Each draw adds 0.01, so the entries are percentages of 10,000 draws.
  std::map<std::pair<GiftType, int>, double> percent;
  for (int draw = 0; draw < kDraws; ++draw) {
    // The generator is reseeded from the clock; a clock that stood still would let it run in
    // circles.
    rig.clock.advance(std::chrono::seconds(1));
    const GiftType type = DialogGift::getGiftType();
    percent[{type, DialogGift::getGiftNum(type)}] += 100.0 / kDraws;
  }
  const decltype(percent) odds{
      {{GIFT_HENG, 1}, 18},   {{GIFT_HENG, 2}, 9},   {{GIFT_HENG, 3}, 9},
      {{GIFT_SHU, 1}, 17.5},  {{GIFT_SHU, 2}, 8.75}, {{GIFT_SHU, 3}, 8.75},
      {{GIFT_BOMB, 1}, 13.3}, {{GIFT_BOMB, 2}, 6.7}, {{GIFT_KING, 1}, 9},
  };
  // The size is compared first, because reading percent[gift] below would insert a missing gift.
  // It also catches a gift that is not in the table.
  EXPECT_EQ(percent.size(), odds.size());
  // An 18 percent share varies by about 0.4 points over this many draws, so a tolerance of 1
  // leaves room for chance.
  for (const auto& [gift, share] : odds) EXPECT_NEAR(percent[gift], share, 1);
}

}  // namespace
