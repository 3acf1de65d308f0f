/*
 * Turns the command line into levels, seeds, a player and a screen size, and those into a list of
 * attempts. declare registers one callback or member for each option; the callbacks hand their
 * text to the read functions, which check it piece by piece down to readNumber. Text that does not
 * fit ends in reject, whose exception leaves through the parser.
 */
#include "autoplay/Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

namespace autoplay {
namespace {

constexpr int kHighestSeed = 1'000'000'000;
constexpr int kSmallestScreenSide = 100;
constexpr int kLargestScreenSide = 8192;
constexpr int kMostJobs = 256;

[[noreturn]] void reject(const std::string& text, const std::string& expected) {
  throw CLI::ValidationError('"' + text + "\" is not " + expected);
}

// The whole text must be the number: "12x" stops before its end and is refused, as are an empty
// text and a value too large for an int.
int readNumber(const std::string& text, int lowest, int highest) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < lowest || value > highest) {
    reject(text, "a number from " + std::to_string(lowest) + " to " + std::to_string(highest));
  }
  return value;
}

/// "A-B", or "A" for both ends.
std::pair<int, int> readRange(const std::string& text, int lowest, int highest) {
  const std::vector<std::string> ends = Flag::split(text, "-");
  if (ends.size() > 2) reject(text, "a range");
  const int first = readNumber(ends.front(), lowest, highest);
  // The first number is the lower limit of the second, so "9-3" is refused. A lone "7" is both
  // front and back and gives 7 to 7.
  return {first, readNumber(ends.back(), first, highest)};
}

std::vector<LevelId> readLevels(const std::string& text) {
  // Goes through the same checks as typed text, so these numbers have to stay within kChapterCount
  // and kLevelsPerChapter. It gives 4 times 48, or 192 levels.
  if (text == "all") return readLevels("1:1-48,2:1-48,3:1-48,4:1-48");
  std::vector<LevelId> levels;
  for (const std::string& item : Flag::split(text, ",")) {
    const std::vector<std::string> parts = Flag::split(item, ":");
    if (parts.size() != 2) reject(item, "CHAPTER:LEVEL or CHAPTER:FIRST-LAST");
    const int chapter = readNumber(parts[0], 1, kChapterCount);
    const auto [first, last] = readRange(parts[1], 1, kLevelsPerChapter);
    // Repeats are kept, in the order given: "1:5,1:4-6" lists level 5 twice.
    for (int level = first; level <= last; ++level) levels.push_back({chapter, level});
  }
  return levels;
}

PlayerKind readPlayer(const std::string& text) {
  const auto name = std::ranges::find(kPlayerNames, text);
  if (name == kPlayerNames.end()) reject(text, "careful, random or monkey");
  // The place of a name in kPlayerNames is its PlayerKind value, so the two must keep the same
  // order.
  return static_cast<PlayerKind>(name - kPlayerNames.begin());
}

Size readSize(const std::string& text) {
  const std::vector<std::string> sides = Flag::split(text, "x");
  if (sides.size() != 2) reject(text, "WIDTHxHEIGHT");
  const auto read = [](const std::string& side) {
    return static_cast<float>(readNumber(side, kSmallestScreenSide, kLargestScreenSide));
  };
  return {read(sides[0]), read(sides[1])};
}

}  // namespace

// The callbacks hold this object's address, and the plain options refer to its members, so it must
// stay in place until parsing is done.
void Options::declare(CLI::App& command) {
  const auto add = [&](const char* name, const char* form, const char* help, auto read) {
    return command.add_option_function<std::string>(name, read, help)->type_name(form);
  };
  add("--levels", "all|C:L|C:L-L[,...]", "The levels to play", [this](const std::string& text) {
    levels = readLevels(text);
  })->required();
  add("--seeds", "A-B", "One attempt per level and seed", [this](const std::string& text) {
    std::tie(firstSeed, lastSeed) = readRange(text, 0, kHighestSeed);
  })->required();
  add("--player", "careful|random|monkey", "Who plays", [this](const std::string& text) {
    player = readPlayer(text);
  })->required();
  add("--size", "WxH", "The screen in pixels (480x800)",
      [this](const std::string& text) { screenSize = readSize(text); });
  command.add_option("--assets", assets, "Another assets folder")->check(CLI::ExistingDirectory);
  command.add_option("--jobs", jobs, "Attempts to play at once (1)")
      ->check(CLI::Range(1, kMostJobs));
  command.add_option("--shots", shots, "Saves each level's opening board here")->type_name("DIR");
}

std::vector<Attempt> Options::attempts() const {
  std::vector<Attempt> attempts;
  for (const LevelId level : levels) {
    // Both ends are played: two levels with seeds 1 to 3 make six attempts.
    for (std::uint64_t seed = firstSeed; seed <= lastSeed; ++seed) {
      attempts.push_back({level, seed, player});
    }
  }
  return attempts;
}

}  // namespace autoplay
