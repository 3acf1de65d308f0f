#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/EngineNames.h"

/// The groups of a level's obstacle list. Xia is lower, shang upper.
enum BarrierType {
  BARRIER_ICE_XIA = 0,
  BARRIER_ICE_SHANG = 1,
  BARRIER_LOCK = 2,
  BARRIER_CREAM1 = 3,
  BARRIER_CREAM2 = 4,
  BARRIER_CREAM3 = 5,
  BARRIER_CREAM4 = 6,
  BARRIER_CREAM5 = 7,
  BARRIER_VIRUS = 8,
  BARRIER_MOVEABLE = 9,
  BARRIER_VIRUS_SHOOTER = 10,
  /// Chapter 4 has two more groups, which place nothing.
  BARRIER_UNUSED1 = 11,
  BARRIER_UNUSED2 = 12,
};

/// The fields of a level line.
enum LevelField {
  FIELD_GOALS,
  FIELD_BARRIERS,
  FIELD_HIDDEN,
  FIELD_COLORS,
  FIELD_FRUIT_EXITS,
  FIELD_CLOSED_TOPS,
  FIELD_PORTALS,
  FIELD_WALLS,
  FIELD_BOMB_TIMERS,
  FIELD_COUNT,
};

/// The segments of the goals field.
enum GoalSegment {
  SEGMENT_LIMIT,
  SEGMENT_MODES,
  SEGMENT_SCORE,
  SEGMENT_COLORS,
  SEGMENT_FRUIT,
  SEGMENT_CREAM,
  SEGMENT_COUNT,
};

/// Stands for no cell in an obstacle group.
inline constexpr int kNoCell = 888;

/// Why a level cannot be played.
struct LevelFault {
  /// None when no one field is to blame, but the line as a whole or its file.
  std::optional<LevelField> field;
  std::string reason;
};

/// Reads the level files; state/LevelFile.h holds their form and docs/levels.md tells it. Readers
/// that take no chapter use the one being played. What is missing reads as empty, and a value out
/// of form is left out: ask `check` before trusting a line.
class Config {
 public:
  Config() = delete;

  /// The first thing that is wrong with the form of a level's line.
  static std::optional<LevelFault> check(int chapter, int level);
  /// Logs the one error of a refused level, which names file, line and field (if one is to blame).
  static void report(int chapter, int level, const LevelFault& fault);

  static std::string getTotalData(int chapter, int level, int field, int sub);
  static std::vector<int> getDataForLevel(int level, int segment);
  static std::vector<int> getDataBarrier(int level, int barrierType);
  static std::vector<int> getDataInvisible(int level);
  // The same of any chapter.
  static std::vector<int> getDataForLevel(int chapter, int level, int segment);
  static std::vector<int> getDataBarrier(int chapter, int level, int barrierType);
  static std::vector<int> getDataInvisible(int chapter, int level);
  static void setColorSize(int chapter, int level);
  /// The fruit exits.
  static std::vector<int> getFruitXXXList(int chapter, int level);
  /// The closed tops.
  static std::vector<int> getDisTopList(int chapter, int level);
  /// The portals: x is the entrance, y the exit.
  static std::vector<Vec2> getChuanList(int chapter, int level);
  /// The walls: the cells with a wall below, and those with one on the right.
  static void setBorderList(std::vector<int>& down, std::vector<int>& right);
  static void setBorderList(int chapter, int level, std::vector<int>& down,
                            std::vector<int>& right);
  /// x is the cell, y the moves. Empty unless chapter 4 is being played.
  static std::vector<Vec2> getBombTimerList(int chapter, int level);

  /// Plain values, without repeats.
  static std::vector<int> getIntListFormString(const std::string& s);
  /// Values and ranges; repeats stay.
  static std::vector<int> getIntListFormStringNew(const std::string& s);
  static void addAll(std::vector<int>& list, int a, int b);
  static std::vector<Vec2> getVecListFromString(const std::string& s);
  static Vec2 getVec2FromString(const std::string& s);
  /// `s` without the first `t`.
  static std::string delStr(std::string s, const std::string& t);
};
