#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Finds the pieces of a level file without copying them. The views point into the engine's copy
/// of the file, so they are not for keeping.
namespace level_file {

inline constexpr std::string_view kFieldSeparator = "__";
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

}  // namespace level_file
