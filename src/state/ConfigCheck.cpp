// The half of Config that refuses a damaged level line.

#include <array>
#include <limits>

#include "engine/Engine.h"
#include "state/Config.h"
#include "state/Flag.h"
#include "state/LevelFile.h"

namespace {

using level_file::Value;

/// What is wrong with a piece of the line, if anything is.
using Problem = std::optional<std::string>;

/// The values that a number may take, and what to call it in an error.
struct Bounds {
  const char* name;
  int lowest;
  int highest;
};

constexpr Bounds kCell{"cell", 0, kCellCount - 1};
constexpr Bounds kColors{"colour count", level_file::kFewestColors, kColorCount};
/// Moves or seconds left are never below 0; the top leaves room for those that an offer adds.
constexpr Bounds kLimit{"limit", 0, std::numeric_limits<int>::max() / 2};
constexpr Bounds kPlayMode{"play mode", MODE_MOVES, MODE_TIME};
constexpr Bounds kGoal{"goal", 0, std::numeric_limits<int>::max()};
/// A point holds every whole number up to this one.
constexpr Bounds kFuse{"bomb timer", 0, 1 << std::numeric_limits<float>::digits};
constexpr Bounds kAnyNumber{"number", std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()};

/// The values that a segment must begin with, and their bounds. Any numbers may follow, which
/// nothing reads.
struct SegmentForm {
  std::size_t count;
  Bounds first;
  Bounds others;
};

constexpr std::array<SegmentForm, SEGMENT_COUNT> kSegments{{
    {1, kLimit, kAnyNumber},
    {2, kPlayMode, kAnyNumber},
    {1, kAnyNumber, kAnyNumber},
    {kColorCount, kGoal, kGoal},
    {kFruitKinds, kGoal, kGoal},
    {1, kGoal, kGoal},
}};

constexpr std::array<const char*, FIELD_COUNT> kFieldNames{
    "goals",       "obstacles", "hidden cells", "colours",     "fruit exits",
    "closed tops", "portals",   "walls",        "bomb timers",
};

std::string quote(std::string_view text) {
  constexpr std::size_t kLongestQuote = 24;
  return '"' + std::string(text.substr(0, kLongestQuote)) +
         (text.size() > kLongestQuote ? "...\"" : "\"");
}

template <class Check>
Problem checkEach(const std::string& list, std::string_view separator, Check check) {
  for (const std::string& element : Flag::split(list, std::string(separator))) {
    if (Problem problem = check(element)) return problem;
  }
  return std::nullopt;
}

Problem checkValue(const Value& value, const Bounds& bounds) {
  if (!value.number) return quote(value.text) + " is not a number";
  if (*value.number >= bounds.lowest && *value.number <= bounds.highest) return std::nullopt;
  return std::string(bounds.name) + " " + quote(value.text) + " is outside " +
         std::to_string(bounds.lowest) + " to " + std::to_string(bounds.highest);
}

Problem checkNumber(std::string_view text, const Bounds& bounds) {
  return checkValue(level_file::value(text), bounds);
}

Problem checkCell(std::string_view text) { return checkNumber(text, kCell); }

/// A cell or a range of cells; in an obstacle group also the value that stands for none.
Problem checkItem(std::string_view item, bool mayBeNoCell = false) {
  const auto ends = level_file::range(item);
  if (!ends) return quote(item) + " is not a range";
  const auto& [first, last] = *ends;
  if (mayBeNoCell && first.number == kNoCell && last.number == kNoCell) return std::nullopt;
  if (Problem problem = checkValue(first, kCell)) return problem;
  if (Problem problem = checkValue(last, kCell)) return problem;
  // It would read as no cell at all.
  if (*last.number < *first.number) return quote(item) + " is a reversed range";
  return std::nullopt;
}

Problem checkItems(const std::string& text) {
  return checkEach(text, level_file::kValueSeparator,
                   [](const std::string& item) { return checkItem(item); });
}

Problem checkSegment(const std::string& text, const SegmentForm& form) {
  const std::vector<std::string> values =
      Flag::split(text, std::string(level_file::kValueSeparator));
  if (values.size() < form.count) return "needs " + std::to_string(form.count) + " values";
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Bounds& bounds = i == 0 ? form.first : i < form.count ? form.others : kAnyNumber;
    if (Problem problem = checkNumber(values[i], bounds)) return problem;
  }
  return std::nullopt;
}

Problem checkGroup(const std::string& text) {
  return checkEach(text, level_file::kValueSeparator,
                   [](const std::string& item) { return checkItem(item, true); });
}

/// Checks the first `count` of the parts between a field's "#" marks.
template <class Check>
Problem checkParts(const std::string& field, const char* partName, std::size_t count, Check check) {
  const std::vector<std::string> parts =
      Flag::split(field, std::string(level_file::kPartSeparator));
  for (std::size_t i = 0; i < count; ++i) {
    const std::string part = std::string(partName) + " " + std::to_string(i);
    if (i >= parts.size()) return part + " is missing";
    if (Problem problem = check(parts[i], i)) return part + ": " + *problem;
  }
  return std::nullopt;
}

Problem checkGoals(const std::string& field) {
  return checkParts(field, "segment", kSegments.size(), [](const std::string& text, std::size_t i) {
    return checkSegment(text, kSegments[i]);
  });
}

Problem checkBarriers(const std::string& field, BarrierType lastGroup) {
  return checkParts(field, "group", static_cast<std::size_t>(lastGroup) + 1,
                    [](const std::string& text, std::size_t) { return checkGroup(text); });
}

Problem checkColors(const std::string& field) {
  const std::optional<Value> count = level_file::colors(field);
  if (!count) return quote(field) + " is not a colour count";
  return checkValue(*count, kColors);
}

/// Pairs of a cell and a second number.
Problem checkPairs(const std::string& field, const Bounds& second) {
  return checkEach(field, level_file::kPairSeparator, [&second](const std::string& text) {
    const auto pair = level_file::pair(text);
    if (!pair) return Problem(quote(text) + " is not a pair");
    if (Problem problem = checkValue(pair->first, kCell)) return problem;
    return checkValue(pair->second, second);
  });
}

Problem checkWalls(const std::string& field) {
  const auto lists = level_file::walls(field);
  if (!lists) return quote(field) + " is not two lists of walls";
  for (const std::string_view list : {lists->first, lists->second}) {
    if (list.empty()) continue;
    if (Problem problem = checkEach(std::string(list), level_file::kValueSeparator, checkCell)) {
      return problem;
    }
  }
  return std::nullopt;
}

Problem checkField(LevelField field, const std::string& text, int chapter) {
  const bool hasTimers = chapter >= level_file::kBombTimerChapter;
  const bool isNone = text == level_file::kNone;
  switch (field) {
    case FIELD_GOALS:
      return checkGoals(text);
    case FIELD_BARRIERS:
      return checkBarriers(text, hasTimers ? BARRIER_UNUSED2 : BARRIER_VIRUS_SHOOTER);
    case FIELD_HIDDEN:
      return text == level_file::kNoneHidden ? std::nullopt : checkItems(text);
    case FIELD_COLORS:
      return checkColors(text);
    case FIELD_FRUIT_EXITS:
    case FIELD_CLOSED_TOPS:
      return isNone ? std::nullopt : checkItems(text);
    case FIELD_PORTALS:
      return isNone ? std::nullopt : checkPairs(text, kCell);
    case FIELD_WALLS:
      return isNone ? std::nullopt : checkWalls(text);
    case FIELD_BOMB_TIMERS:
      return isNone || !hasTimers ? std::nullopt : checkPairs(text, kFuse);
    case FIELD_COUNT:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<LevelFault> Config::check(int chapter, int level) {
  if (engine::assets().text(level_file::name(chapter)) == nullptr) {
    return LevelFault{FIELD_GOALS, "the file is missing"};
  }
  const std::string_view line = level_file::line(chapter, level).value_or("");
  if (line.empty()) return LevelFault{FIELD_GOALS, "the line is missing"};

  for (int index = 0; index < FIELD_COUNT; ++index) {
    const auto field = static_cast<LevelField>(index);
    const auto text = level_file::piece(line, level_file::kFieldSeparator, index);
    if (!text) return LevelFault{field, "the field is missing"};
    if (Problem problem = checkField(field, std::string(*text), chapter)) {
      return LevelFault{field, *problem};
    }
  }
  return std::nullopt;
}

void Config::report(int chapter, int level, const LevelFault& fault) {
  const std::string file = level_file::name(chapter);
  if (!fault.field) {
    engine::logError("%s, line %d: %s", file.c_str(), level, fault.reason.c_str());
    return;
  }
  engine::logError("%s, line %d, field %d (%s): %s", file.c_str(), level,
                   static_cast<int>(*fault.field), kFieldNames.at(*fault.field),
                   fault.reason.c_str());
}
