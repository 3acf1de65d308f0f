/*
 * Reads the fields of a level's line of text into numbers, lists and points. getTotalData cuts one
 * field out; the getters split it further where needed and pass it to a reader for single numbers,
 * for items that may be ranges, or for pairs. Pieces that cannot be read are left out, so a
 * missing level or field gives an empty list and not an error. Overloads without a chapter use
 * GameScene::GAME_CHARPTER.
 */
#include "state/Config.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <set>

#include "game/GameScene.h"
#include "state/Flag.h"
#include "state/LevelFile.h"

using level_file::kNone;

namespace {

/// A range longer than the board reads as empty and cannot use up the memory.
constexpr long long kLongestRange = kCellCount;

std::string pieceOrEmpty(std::string_view text, std::string_view separator, int index) {
  return std::string(level_file::piece(text, separator, index).value_or(""));
}

/// A value that is no number, or none that an int holds, reads as nothing.
std::optional<int> readInt(const level_file::Value& value) {
  if (!value.number || *value.number < std::numeric_limits<int>::min() ||
      *value.number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value.number);
}

/// Calls `visit` with the number of each value, leaving out those that are none.
template <class Visit>
void forEachInteger(std::string_view text, Visit visit) {
  if (text.empty()) return;
  level_file::forEachPiece(text, level_file::kValueSeparator, [&visit](std::string_view value) {
    if (const auto number = readInt(level_file::value(value))) visit(*number);
  });
}

/// Calls `visit` with each value of each item, a range read from its first value to its last.
template <class Visit>
void forEachItemValue(std::string_view text, Visit visit) {
  std::vector<int> values;
  level_file::forEachPiece(text, level_file::kValueSeparator, [&](std::string_view item) {
    const auto ends = level_file::range(item);
    if (!ends) return;
    const auto first = readInt(ends->first);
    const auto last = readInt(ends->second);
    if (!first || !last) return;
    // addAll appends, so the shared buffer is emptied for each item.
    values.clear();
    Config::addAll(values, *first, *last);
    std::ranges::for_each(values, visit);
  });
}

std::vector<int> readIntegers(std::string_view text) {
  std::vector<int> values;
  forEachInteger(text, [&values](int value) { values.push_back(value); });
  return values;
}

/// Gathers values, each once, in the order in which they first come: a list that names a cell
/// many times costs no more than one that names it once.
class Firsts {
 public:
  // Numbers from 0 up to kCellCount - 1 are tracked in the bitset, all others, negative ones
  // included, in the set. Adding 7, 3, 7 leaves 7, 3.
  void add(int value) {
    if (value >= 0 && value < kCellCount) {
      if (cells_.test(value)) return;
      cells_.set(value);
    } else if (!others_.insert(value).second) {
      return;
    }
    values_.push_back(value);
  }

  // Moves the list out, so the object is spent afterwards.
  std::vector<int> take() { return std::move(values_); }

 private:
  std::vector<int> values_;
  std::bitset<kCellCount> cells_;
  std::set<int> others_;
};

// Missing text and the field's own word for nothing both give an empty list. The field of hidden
// cells passes a different word, hence the parameter.
std::vector<int> readItems(const std::string& text, std::string_view none = kNone) {
  if (text.empty() || text == none) return {};
  Firsts cells;
  forEachItemValue(text, [&cells](int cell) { cells.add(cell); });
  return cells.take();
}

std::vector<Vec2> readPairs(const std::string& text) {
  if (text == kNone) return {};
  return Config::getVecListFromString(text);
}

// Both numbers must be readable: a pair with one bad half yields nothing, not a point with a zero
// in it.
std::optional<Vec2> readPoint(const std::optional<level_file::Values>& values) {
  if (!values) return std::nullopt;
  const auto x = readInt(values->first);
  const auto y = readInt(values->second);
  if (!x || !y) return std::nullopt;
  return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace

// Empty text stands for a missing line or field, an unreadable colour count or unreadable walls.
// `sub` counts only for walls, where 0 is the first list and 1 the second.
std::string Config::getTotalData(int chapter, int level, int field, int sub) {
  const std::string_view line = level_file::line(chapter, level).value_or("");
  const std::string text = pieceOrEmpty(line, level_file::kFieldSeparator, field);
  if (field == FIELD_COLORS) {
    const auto count = level_file::colors(text);
    return count ? std::string(count->text) : "";
  }
  // A walls field of kNone skips this branch and is returned whole for either `sub`; setBorderList
  // relies on that to tell a level without walls from an unreadable field.
  if (field == FIELD_WALLS && text != kNone) {
    const auto lists = level_file::walls(text);
    if (!lists || sub < 0 || sub > 1) return "";
    return std::string(sub == 0 ? lists->first : lists->second);
  }
  return text;
}

std::vector<int> Config::getDataForLevel(int level, int segment) {
  return getDataForLevel(GameScene::GAME_CHARPTER, level, segment);
}

std::vector<int> Config::getDataBarrier(int level, int barrierType) {
  return getDataBarrier(GameScene::GAME_CHARPTER, level, barrierType);
}

std::vector<int> Config::getDataInvisible(int level) {
  return getDataInvisible(GameScene::GAME_CHARPTER, level);
}

std::vector<int> Config::getDataForLevel(int chapter, int level, int segment) {
  return readIntegers(pieceOrEmpty(getTotalData(chapter, level, FIELD_GOALS, 0),
                                   level_file::kPartSeparator, segment));
}

std::vector<int> Config::getDataBarrier(int chapter, int level, int barrierType) {
  return readItems(pieceOrEmpty(getTotalData(chapter, level, FIELD_BARRIERS, 0),
                                level_file::kPartSeparator, barrierType));
}

std::vector<int> Config::getDataInvisible(int chapter, int level) {
  return readItems(getTotalData(chapter, level, FIELD_HIDDEN, 0), level_file::kNoneHidden);
}

void Config::setColorSize(int chapter, int level) {
  const auto colors = readInt(level_file::value(getTotalData(chapter, level, FIELD_COLORS, 0)));
  // Missing or unreadable text counts as 0 and is raised to kFewestColors; a number above
  // kColorCount is lowered to it.
  Flag::XX_SIZE = std::clamp(colors.value_or(0), level_file::kFewestColors, kColorCount);
}

std::vector<int> Config::getFruitXXXList(int chapter, int level) {
  return readItems(getTotalData(chapter, level, FIELD_FRUIT_EXITS, 0));
}

std::vector<int> Config::getDisTopList(int chapter, int level) {
  return readItems(getTotalData(chapter, level, FIELD_CLOSED_TOPS, 0));
}

std::vector<Vec2> Config::getChuanList(int chapter, int level) {
  return readPairs(getTotalData(chapter, level, FIELD_PORTALS, 0));
}

void Config::setBorderList(std::vector<int>& down, std::vector<int>& right) {
  setBorderList(GameScene::GAME_CHARPTER, GameScene::GAME_LEVEL, down, right);
}

void Config::setBorderList(int chapter, int level, std::vector<int>& down,
                           std::vector<int>& right) {
  const std::string below = getTotalData(chapter, level, FIELD_WALLS, 0);
  // With no walls, both lists keep what the caller put in them. An unreadable field gives empty
  // text instead, and both lists are then overwritten with empty ones.
  if (below == kNone) return;
  down = getIntListFormString(below);
  right = getIntListFormString(getTotalData(chapter, level, FIELD_WALLS, 1));
}

std::vector<Vec2> Config::getBombTimerList(int chapter, int level) {
  if (GameScene::GAME_CHARPTER < level_file::kBombTimerChapter) return {};
  std::vector<Vec2> timers = readPairs(getTotalData(chapter, level, FIELD_BOMB_TIMERS, 0));
  // A timer set on a candy replaces the one it had, so only the last for each cell counts.
  std::set<int> timed;
  std::vector<Vec2> lasts;
  // For (5, 10), (8, 3), (5, 7) the walk from the back keeps (5, 7) and (8, 3) and drops (5, 10);
  // the reversal below then gives (8, 3), (5, 7), the order of the text.
  for (auto timer = timers.rbegin(); timer != timers.rend(); ++timer) {
    if (timed.insert(static_cast<int>(timer->x)).second) lasts.push_back(*timer);
  }
  std::ranges::reverse(lasts);
  return lasts;
}

std::vector<int> Config::getIntListFormString(const std::string& s) {
  std::vector<int> values = readIntegers(s);
  Flag::removeSame(values);
  return values;
}

// Reads ranges as readItems does, but keeps repeated values and has no check for a word that means
// an empty list.
std::vector<int> Config::getIntListFormStringNew(const std::string& s) {
  std::vector<int> values;
  forEachItemValue(s, [&values](int value) { values.push_back(value); });
  return values;
}

void Config::addAll(std::vector<int>& list, int a, int b) {
  // Computed in long long because b - a can overflow an int. From 3 to 6 the length is 4; with b
  // below a it is 0 or less, and nothing is added.
  const long long length = static_cast<long long>(b) - a + 1;
  if (length > kLongestRange) return;
  for (int offset = 0; offset < length; ++offset) list.push_back(a + offset);
}

std::vector<Vec2> Config::getVecListFromString(const std::string& s) {
  std::vector<Vec2> pairs;
  if (s.empty()) return pairs;
  level_file::forEachPiece(s, level_file::kPairSeparator, [&pairs](std::string_view pair) {
    if (const auto point = readPoint(level_file::pair(pair))) pairs.push_back(*point);
  });
  return pairs;
}

// Unlike getVecListFromString, which drops a bad pair, this answers with a default Vec2.
Vec2 Config::getVec2FromString(const std::string& s) {
  return readPoint(level_file::pairValues(s)).value_or(Vec2{});
}

// Removes only the first occurrence of `t`; without one, `s` comes back unchanged.
std::string Config::delStr(std::string s, const std::string& t) {
  if (const auto at = s.find(t); at != std::string::npos) s.erase(at, t.size());
  return s;
}
