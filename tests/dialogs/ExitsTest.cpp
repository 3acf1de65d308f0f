/*
 * Opens the pause, fail and win dialogs over a small level and follows the ways out of them. A
 * button leads to the map or towards a level, and in the second case a gift offer may step in
 * between. The answers of the activity decide which buttons and offers appear, so they are set
 * before the dialog opens. The win dialog is also checked for the level it goes on to and for the
 * best score it keeps.
 */
#include "app/LevelScene2.h"
#include "app/LoadingScene.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/DialogWin.h"
#include "state/DataLevel.h"

namespace {

using testing::ElementsAre;

struct Exit {
  GameState dialog;
  bool native;
  const char* button;
  bool toMap;
};

// The native flag is part of each row because the set of buttons depends on it: the fail dialog
// leads to the map by btn_close.png without a native ad and by btn_menux.png beside one.
constexpr Exit kExits[] = {
    {STATE_PAUSE, false, "btn_menu.png", true},
    {STATE_PAUSE, true, "btn_retry.png", false},
    {STATE_FAIL, false, "btn_close.png", true},
    {STATE_FAIL, false, "btn_tryagain.png", false},
    {STATE_FAIL, true, "btn_menux.png", true},
    {STATE_FAIL, true, "btn_tryagain.png", false},
    {STATE_SUCCESS, false, "btn_close.png", true},
    {STATE_SUCCESS, false, "btn_tryagain.png", false},
    {STATE_SUCCESS, false, "btn_continue.png", false},
    {STATE_SUCCESS, true, "btn_menux.png", true},
    {STATE_SUCCESS, true, "btn_continue.png", false},
};

// Pause asks one question and the win and fail dialogs another, so both get the same answer and a
// row need not tell them apart.
void setNative(DialogLevel& level, bool native) {
  level.game.activity.setResult("ad_on_paused", native);
  level.game.activity.setResult("ad_on_win_fail", native);
}

TEST(DialogExits, LeadToTheMapOrThroughTheGiftOfferIntoALevel) {
  for (const bool giftReady : {false, true}) {
    for (const auto& [dialog, native, button, toMap] : kExits) {
      SCOPED_TRACE(testing::Message()
                   << dialog << " " << native << " " << button << " " << giftReady);
      DialogLevel level({"getPopOccur"});
      level.game.activity.setResult("beGiftAvailable", giftReady);
      setNative(level, native);
      level.open(dialog);
      EXPECT_EQ(level.calls("ShowPopAd_New_End"), 1);
      EXPECT_EQ(Flag::flag_has_native, native);

      // Where the finger is lifted does not matter.
      level.game.drag(screen::middleOf(button), {1, 1});
      level.wait(0.5f);
      // Pressing the button must also take the native ad away, whichever way it leads.
      EXPECT_FALSE(Flag::flag_has_native);
      // The offer comes only before a level, never before the map. It has to be opened and then
      // accepted before the scene changes.
      if (giftReady && !toMap) {
        level.tap("btn_play2.png");
        level.tap("btn_ad_play1.png");
        level.game.step();
      }
      EXPECT_EQ(screen::showing<LevelScene2>() != nullptr, toMap);
      EXPECT_EQ(screen::showing<LoadingScene>() != nullptr, !toMap);
    }
  }
}

TEST(DialogExits, TheVeilKeepsTouchesFromTheLevel) {
  DialogLevel level;
  level.open(STATE_FAIL);
  // Sounds made while the dialog opened are dropped, so any that remain come from the two touches
  // below.
  level.game.audio.forgetEffects();
  level.tap("btn_game_pause.png");
  // This touch starts off the button and is lifted on it, which must not count as a press.
  level.game.drag({1, 1}, screen::middleOf("btn_tryagain.png"));
  level.game.step();
  EXPECT_THAT(level.game.audio.effects(), testing::IsEmpty());
  EXPECT_TRUE(level.game.isInLevel());
}

TEST(WinDialog, ContinueGoesOnByOneLevelHoweverOftenItIsTapped) {
  // The last level is 3-48 without a native ad and 4-48 with one. Continuing from the last level
  // stays there, and 4-48 without the ad falls back to 3-48. Level 48 otherwise leads to the first
  // level of the next chapter.
  const struct {
    autoplay::LevelId won;
    bool native;
    autoplay::LevelId next;
  } cases[] = {
      {{2, 7}, false, {2, 8}}, {{2, 48}, false, {3, 1}},  {{3, 48}, false, {3, 48}},
      {{3, 48}, true, {4, 1}}, {{4, 48}, false, {3, 48}}, {{4, 48}, true, {4, 48}},
  };
  for (const auto& [won, native, next] : cases) {
    SCOPED_TRACE(testing::Message() << won.chapter << "-" << won.level << " " << native);
    DialogLevel level({}, {.id = won});
    setNative(level, native);
    level.open(STATE_SUCCESS);
    level.tap("btn_continue.png");
    // If the second tap counted as well, 2-7 would lead to 2-9.
    level.tap("btn_continue.png");
    EXPECT_EQ(GameScene::GAME_CHARPTER, next.chapter);
    EXPECT_EQ(GameScene::GAME_LEVEL, next.level);
  }
}

TEST(WinDialog, ShowsTheOldBestScoreAndKeepsTheHigher) {
  // A score of 950 replaces a best of 0 but not one of 980. The dialog shows the earlier best in
  // both cases, even though the higher one is already stored.
  for (const auto& [before, after] : {std::pair{0, 950}, {980, 980}}) {
    DialogLevel level({}, {.id = {2, 7}});
    DataLevel::setBestScore(2, 7, before);
    // The score and progress are set before opening, because the dialog takes its texts and stars
    // from them.
    Flag::FLAG_SCORE_USER = 950;
    Flag::userprog = 0.7f;
    level.open(STATE_SUCCESS);
    EXPECT_THAT(screen::textsIn(DialogWin::bg), ElementsAre("7", "950", std::to_string(before)));
    EXPECT_TRUE(screen::shows("win_star2.png"));
    EXPECT_EQ(DataLevel::getBestScore(2, 7), after);

    level.wait(1.5f);
    EXPECT_EQ(level.game.audio.timesPlayed("msc_gift.ogg"), 7) << "one for each firework";
  }
}

}  // namespace
