/*
 * Plays wins through the global scene and progress state, then reads back what the store kept:
 * stars, opened levels, best scores and settings. Each test builds its own rig before it touches
 * the store.
 */
#include <gmock/gmock.h>

#include "game/GameScene.h"
#include "platform/headless/HeadlessRig.h"
#include "state/DataLevel.h"

namespace {

using engine::store;

void win(int chapter, int level, int stars) {
  GameScene::GAME_CHARPTER = chapter;
  GameScene::GAME_LEVEL = level;
  // Zero stars has no entry in the table, so index -1 must not be reached; three stars reads index
  // 2.
  Flag::userprog = stars == 0 ? 0 : kStarProgress[stars - 1];
  DataLevel::setDataForSuccess();
}

TEST(DataLevel, AWinOpensTheNextLevelOfTheMap) {
  const struct {
    int chapter;
    int level;
    const char* opened;
    // Level 1-1 counts as open from the start, and chapter 4 adds nothing: winning 2-48 gives 1-1,
    // 2-48 and 3-1, so 3, while 4-7 leaves 1.
    int openLevels;
  } cases[] = {
      {1, 1, "charpter1_level2", 2}, {2, 48, "charpter3_level1", 3},
      {3, 48, nullptr, 2},           {4, 7, "charpter4_level8", 1},
      {4, 48, nullptr, 1},
  };
  for (const auto& [chapter, level, opened, openLevels] : cases) {
    SCOPED_TRACE(testing::Message() << chapter << "-" << level);
    platform::HeadlessRig rig;
    win(chapter, level, 2);
    EXPECT_EQ(DataLevel::getLevelData(chapter, level, LEVEL_LOCKED), 2);
    EXPECT_EQ(DataLevel::getAllLevels(), openLevels);
    EXPECT_FALSE(DataLevel::isOpen(4, 1));
    if (opened) {
      EXPECT_EQ(store().getInt(opened, -1), 0);
    }
  }
}

TEST(DataLevel, StarsOnlyGrow) {
  platform::HeadlessRig rig;
  // Each later win on 1-1 opens 1-2 again, which must not reset this star to 0.
  win(1, 2, 1);
  for (const auto& [won, kept] : {std::pair{2, 2}, {1, 2}, {0, 2}, {3, 3}}) {
    win(1, 1, won);
    EXPECT_EQ(DataLevel::getLevelData(1, 1, LEVEL_LOCKED), kept);
  }
  EXPECT_EQ(DataLevel::getLevelData(1, 2, LEVEL_LOCKED), 1);
}

TEST(DataLevel, AStateThatMakesNoSenseReadsAsTheDefault) {
  platform::HeadlessRig rig;
  for (const int state : {-1, 5, 1 << 30}) {
    DataLevel::setLevelData(1, 1, state);
    DataLevel::setLevelData(1, 2, state);
    // Level 1-1 falls back to 0, not to the default passed in.
    EXPECT_EQ(DataLevel::getLevelData(1, 1, LEVEL_LOCKED), 0);
    EXPECT_EQ(DataLevel::getLevelData(1, 2, LEVEL_LOCKED), LEVEL_LOCKED);
  }
}

TEST(DataLevel, ReadsWhatEarlierRunsSaved) {
  platform::HeadlessRig rig;
  store().setInt("user_best_score_chp25", 950);
  store().setBool("datamusic", false);
  store().setBool("datasound", false);
  store().setBool("datarate", true);
  EXPECT_EQ(DataLevel::getBestScore(2, 5), 950);
  EXPECT_FALSE(DataLevel::getEnMusic() || Flag::flag_en_music);
  EXPECT_FALSE(DataLevel::getEnSound() || Flag::flag_en_sound);
  EXPECT_TRUE(DataLevel::getRateState());
  // These flags are globals that outlive the rig, so they are put back for later tests.
  Flag::flag_en_music = Flag::flag_en_sound = true;
}

}  // namespace
