#include "state/LevelFile.h"

#include "engine/Engine.h"

namespace level_file {

namespace {

/// Some editors begin a text file with it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// What a line may end in besides its LF, unseen: a CR, spaces and tabs.
constexpr std::string_view kLineEnd = "\r \t";

}  // namespace

std::string name(int chapter) { return "newdata_" + std::to_string(chapter - 1LL) + ".txt"; }

std::optional<std::string_view> line(int chapter, int level) {
  const std::string* file = engine::assets().text(name(chapter));
  if (file == nullptr || level < 1) return std::nullopt;
  std::string_view text = *file;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  auto found = piece(text, "\n", level - 1);
  if (found) {
    const std::size_t last = found->find_last_not_of(kLineEnd);
    *found = found->substr(0, last == std::string_view::npos ? 0 : last + 1);
  }
  return found;
}

std::optional<std::string_view> piece(std::string_view text, std::string_view separator,
                                      int index) {
  if (index < 0) return std::nullopt;
  for (; index > 0; --index) {
    const auto end = text.find(separator);
    if (end == std::string_view::npos) return std::nullopt;
    text.remove_prefix(end + separator.size());
  }
  return text.substr(0, text.find(separator));
}

}  // namespace level_file
