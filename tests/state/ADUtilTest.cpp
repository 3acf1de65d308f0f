/*
 * Checks that ad queries and hooks fall back to a plain no when the activity method gives no
 * result, and that level reports and the guide check reach the activity as expected.
 */
#include <gmock/gmock.h>

#include "app/StartHook.h"
#include "game/GameScene.h"
#include "state/ADUtil.h"
#include "support/Screen.h"

namespace {

TEST(ADUtil, AMissingOrThrowingMethodAnswersNo) {
  platform::HeadlessRig rig;
  rig.activity.setHandler("ad_on_paused", [](const auto&) { return std::nullopt; });
  Flag::flag_has_native = Flag::flag_has_pop = true;

  EXPECT_FALSE(ADUtil::ad_on_paused_X());
  EXPECT_FALSE(Flag::flag_has_pop);
  EXPECT_EQ(Flag::get_Y_Button(), 0);
  // No handler is set for this call, yet the flag must still drop from true.
  ADUtil::native_hide();
  EXPECT_FALSE(Flag::flag_has_native);
}

TEST(ADUtil, ReportsChapterThenLevel) {
  platform::HeadlessRig rig;
  rig.activity.setResult("level_start");
  ADUtil::level_start(2, 17);
  ASSERT_EQ(rig.activity.calls().size(), 1u);
  EXPECT_THAT(rig.activity.calls()[0].arguments, testing::ElementsAre(2, 17));
}

TEST(BeGuideLevel, HoldsInTheTutorialAndWithoutAGiftAd) {
  const struct {
    int level;
    bool giftReady;
    bool answer;
  } cases[] = {{5, true, true}, {6, true, false}, {6, false, true}};
  for (const auto& [level, giftReady, answer] : cases) {
    platform::HeadlessRig rig;
    rig.activity.setResult("beGiftAvailable", giftReady);
    GameScene::GAME_CHARPTER = 1;
    GameScene::GAME_LEVEL = level;
    EXPECT_EQ(beGuideLevel(), answer) << level;
    // One check asks three times, even on level 5, where a ready gift ad leaves the answer at yes.
    EXPECT_EQ(timesCalled(rig, "beGiftAvailable"), 3);
  }
}

}  // namespace
