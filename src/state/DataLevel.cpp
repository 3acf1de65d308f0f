/*
 * Keeps the settings, level states and best scores in the engine's store and reads them from there
 * on each call. The two sound switches are also copied to Flag, and Flag::playSound looks only at
 * that copy. A win goes through setDataForSuccess, which takes the level from GameScene and the
 * stars from Flag's score progress, so both must still describe the level just won when it runs.
 */
#include "state/DataLevel.h"

#include <string>

#include "engine/Engine.h"
#include "game/GameScene.h"
#include "state/Flag.h"

using engine::store;

namespace {

constexpr const char* kMusicKey = "datamusic";
constexpr const char* kSoundKey = "datasound";
constexpr const char* kRateKey = "datarate";

std::string levelKey(int chapter, int level) {
  return "charpter" + Flag::int_string(chapter) + "_level" + Flag::int_string(level);
}

// No separator stands between the numbers, so keys stay distinct only while chapters have one
// digit: chapter 1, level 12 ends in 112.
std::string bestScoreKey(int chapter, int level) {
  return "user_best_score_chp" + Flag::int_string(chapter) + Flag::int_string(level);
}

// Writes 0 stars only over a locked state, so winning a level again leaves the next level's stars
// alone.
void unlock(int chapter, int level) {
  if (!DataLevel::isOpen(chapter, level)) DataLevel::setLevelData(chapter, level, 0);
}

}  // namespace

void DataLevel::setEnMusic(bool on) {
  store().setBool(kMusicKey, on);
  Flag::flag_en_music = on;
}

void DataLevel::setEnSound(bool on) {
  store().setBool(kSoundKey, on);
  Flag::flag_en_sound = on;
}

bool DataLevel::getEnMusic() { return Flag::flag_en_music = store().getBool(kMusicKey, true); }
bool DataLevel::getEnSound() { return Flag::flag_en_sound = store().getBool(kSoundKey, true); }

void DataLevel::setRateState(bool accepted) { store().setBool(kRateKey, accepted); }
bool DataLevel::getRateState() { return store().getBool(kRateKey, false); }

int DataLevel::getLevelData(int chapter, int level, int defaultValue) {
  // With nothing saved, isOpen would otherwise find every level locked.
  if (chapter == 1 && level == 1) defaultValue = 0;
  const int state = store().getInt(levelKey(chapter, level), defaultValue);
  return state >= 0 && state <= LEVEL_LOCKED ? state : defaultValue;
}

void DataLevel::setLevelData(int chapter, int level, int value) {
  store().setInt(levelKey(chapter, level), value);
}

bool DataLevel::isOpen(int chapter, int level) {
  return getLevelData(chapter, level, LEVEL_LOCKED) != LEVEL_LOCKED;
}

int DataLevel::getAllLevels() {
  int open = 0;
  for (int chapter = 1; chapter <= kMapChapters; ++chapter) {
    for (int level = 1; level <= kLevelsPerChapter; ++level) open += isOpen(chapter, level);
  }
  return open;
}

int DataLevel::getBestScore(int chapter, int level) {
  return store().getInt(bestScoreKey(chapter, level), 0);
}

void DataLevel::setBestScore(int chapter, int level, int score) {
  store().setInt(bestScoreKey(chapter, level), score);
}

void DataLevel::setDataForSuccess() {
  const int chapter = GameScene::GAME_CHARPTER;
  const int level = GameScene::GAME_LEVEL;
  store().together([&] {
    const int saved = getLevelData(chapter, level, LEVEL_LOCKED);
    const int stars = Flag::getStarRate();
    // LEVEL_LOCKED is 4, above any star count, so `saved < stars` alone would never replace it.
    // Winning with 1 star after 3 keeps the 3.
    if (saved == LEVEL_LOCKED || saved < stars) setLevelData(chapter, level, stars);

    // Level 48 of chapter 1 opens level 1 of chapter 2; level 48 of chapter 3 opens nothing.
    if (level < kLevelsPerChapter) {
      unlock(chapter, level + 1);
    } else if (chapter < kMapChapters) {
      unlock(chapter + 1, 1);
    }
  });
}
