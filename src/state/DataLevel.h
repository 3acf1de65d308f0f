#pragma once

/// A level's saved state is its stars, 0 to 3, once it is open; until then it is this.
inline constexpr int LEVEL_LOCKED = 4;
/// The chapters that are on the map, and that winning leads through.
inline constexpr int kMapChapters = 3;

/// The settings and the progress that outlast the program.
class DataLevel {
 public:
  DataLevel() = delete;

  // All four also bring the switch's mirror in Flag up to date.
  static void setEnMusic(bool on);
  static void setEnSound(bool on);
  static bool getEnMusic();
  static bool getEnSound();

  /// Whether the player has accepted the rating offer.
  static void setRateState(bool accepted);
  static bool getRateState();

  /// `defaultValue` stands for a state that is missing or makes no sense; but the very first
  /// level then reads as open.
  static int getLevelData(int chapter, int level, int defaultValue);
  static void setLevelData(int chapter, int level, int value);
  static bool isOpen(int chapter, int level);
  /// The number of open levels on the map.
  static int getAllLevels();

  static int getBestScore(int chapter, int level);
  static void setBestScore(int chapter, int level, int score);

  /// Saves the stars of the level just won and opens the next one, in one write.
  static void setDataForSuccess();
};
