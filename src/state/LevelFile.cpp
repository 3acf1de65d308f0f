#include "state/LevelFile.h"

#include "engine/Engine.h"

namespace level_file {

std::string name(int chapter) { return "newdata_" + std::to_string(chapter - 1LL) + ".txt"; }

std::optional<std::string_view> line(int chapter, int level) {
  const std::string* text = engine::assets().text(name(chapter));
  if (text == nullptr || level < 1) return std::nullopt;
  auto found = piece(*text, "\n", level - 1);
  if (found && found->ends_with('\r')) found->remove_suffix(1);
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
