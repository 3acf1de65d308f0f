#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// Finds the pieces of a level file without copying them, and tells what they hold: the form of a
/// level line, which both the check and the readers of `Config` go by. The views point into the
/// engine's copy of the file, so they are not for keeping.
namespace level_file {

inline constexpr std::string_view kFieldSeparator = "__";
/// Between the segments of the goals, and between the obstacle groups.
inline constexpr std::string_view kPartSeparator = "#";
inline constexpr std::string_view kValueSeparator = ",";
inline constexpr std::string_view kRangeMark = "~";
/// Between pairs, and between the two lists of walls.
inline constexpr std::string_view kPairSeparator = "&";
/// An empty list of hidden cells, and any other empty list.
inline constexpr std::string_view kNoneHidden = "#";
inline constexpr std::string_view kNone = "xxx";
inline constexpr std::string_view kColorPrefix = "Color";
inline constexpr int kFewestColors = 3;
/// Bomb timers and the two unused obstacle groups are read from this chapter on.
inline constexpr int kBombTimerChapter = 4;

std::string name(int chapter);
/// The level's line without its line end, nor a byte-order mark before the first line.
std::optional<std::string_view> line(int chapter, int level);
/// The piece of that number, from 0, when `text` is cut at each `separator`.
std::optional<std::string_view> piece(std::string_view text, std::string_view separator, int index);

/// Calls `visit` with each piece of `text` cut at each `separator`, as views, so that a long list
/// costs no copy of each value.
template <class Visit>
void forEachPiece(std::string_view text, std::string_view separator, Visit visit) {
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    visit(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  visit(text);
}

/// Pairs are written with decimals, which are cut off; every other number is whole.
enum class Notation { Whole, Decimal };

/// One number of a line, with spaces round it and a sign if need be.
struct Value {
  /// As written, for an error to quote.
  std::string_view text;
  /// None when the text is no number. One too large for an int lies beyond an int's range, so that
  /// every bound refuses it.
  std::optional<long long> number;
};
using Values = std::pair<Value, Value>;

Value value(std::string_view text, Notation notation = Notation::Whole);
/// The ends of an item, "a~b"; a single value is both. None for more than one "~".
std::optional<Values> range(std::string_view item);
/// The two values of "a,b". None unless there are two.
std::optional<Values> pairValues(std::string_view text);
/// The same inside "(" and ")".
std::optional<Values> pair(std::string_view text);
/// The cells with a wall below and those with a wall on their right, from "[below&right]", each
/// without the spaces round it.
std::optional<std::pair<std::string_view, std::string_view>> walls(std::string_view field);
/// The number of "Color4".
std::optional<Value> colors(std::string_view field);

}  // namespace level_file
