// The half of Config that refuses a damaged level line.

#include <array>
#include <charconv>
#include <limits>

#include "engine/Engine.h"
#include "state/Config.h"
#include "state/Flag.h"
#include "state/LevelFile.h"

namespace {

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
constexpr Bounds kLimit{"limit", 1, 9'999};
constexpr Bounds kPlayMode{"play mode", MODE_MOVES, MODE_TIME};
constexpr Bounds kGoal{"goal", 0, 999'999};
constexpr Bounds kFuse{"bomb timer", 1, 9'999};
constexpr Bounds kAnyNumber{"number", std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()};

/// The values that a segment must begin with. More may follow, which nothing reads.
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

std::string quote(const std::string& text) {
  constexpr std::size_t kLongestQuote = 24;
  return '"' + text.substr(0, kLongestQuote) + (text.size() > kLongestQuote ? "...\"" : "\"");
}

/// The text between the two brackets that must enclose it.
std::optional<std::string> inside(const std::string& text, char open, char close) {
  if (!text.starts_with(open) || !text.ends_with(close)) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

template <class Check>
Problem checkEach(const std::string& list, const char* separator, Check check) {
  for (const std::string& element : Flag::split(list, separator)) {
    if (Problem problem = check(element)) return problem;
  }
  return std::nullopt;
}

Problem checkNumber(const std::string& text, const Bounds& bounds) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::invalid_argument || stop != end) return quote(text) + " is not a number";
  if (error == std::errc() && value >= bounds.lowest && value <= bounds.highest)
    return std::nullopt;
  return std::string(bounds.name) + " " + quote(text) + " is outside " +
         std::to_string(bounds.lowest) + " to " + std::to_string(bounds.highest);
}

Problem checkCell(const std::string& text) { return checkNumber(text, kCell); }

Problem checkItem(const std::string& item) {
  if (item.find('~') != item.rfind('~')) return quote(item) + " is not a range";
  if (Problem problem = checkEach(item, "~", checkCell)) return problem;
  const std::vector<std::string> ends = Flag::split(item, "~");
  // It would read as no cell at all.
  if (Flag::string_int(ends.back()) < Flag::string_int(ends.front())) {
    return quote(item) + " is a reversed range";
  }
  return std::nullopt;
}

Problem checkItems(const std::string& text) { return checkEach(text, ",", checkItem); }

Problem checkSegment(const std::string& text, const SegmentForm& form) {
  const std::vector<std::string> values = Flag::split(text, ",");
  if (values.size() < form.count) return "needs " + std::to_string(form.count) + " values";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (Problem problem = checkNumber(values[i], i == 0 ? form.first : form.others)) return problem;
  }
  return std::nullopt;
}

Problem checkGroup(const std::string& text) {
  return checkEach(text, ",", [](const std::string& item) {
    return item == std::to_string(kNoCell) ? std::nullopt : checkItem(item);
  });
}

/// Checks the first `count` of the parts between a field's "#" marks.
template <class Check>
Problem checkParts(const std::string& field, const char* partName, std::size_t count, Check check) {
  const std::vector<std::string> parts = Flag::split(field, "#");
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
  if (!field.starts_with(level_file::kColorPrefix)) return quote(field) + " is not a colour count";
  return checkNumber(field.substr(level_file::kColorPrefix.size()), kColors);
}

/// Pairs of a cell and a second number.
Problem checkPairs(const std::string& field, const Bounds& second) {
  return checkEach(field, "&", [&second](const std::string& pair) -> Problem {
    const std::vector<std::string> values = Flag::split(inside(pair, '(', ')').value_or(""), ",");
    if (values.size() != 2) return quote(pair) + " is not a pair";
    if (Problem problem = checkCell(values[0])) return problem;
    return checkNumber(values[1], second);
  });
}

Problem checkWalls(const std::string& field) {
  const std::string lists = inside(field, '[', ']').value_or("");
  if (Flag::split(lists, "&").size() != 2) return quote(field) + " is not two lists of walls";
  return checkEach(lists, "&", [](const std::string& list) {
    return list.empty() ? std::nullopt : checkEach(list, ",", checkCell);
  });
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
