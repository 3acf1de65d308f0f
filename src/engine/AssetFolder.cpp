#include "engine/AssetFolder.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

constexpr std::uintmax_t kLongestText = 4 << 20;

}  // namespace

std::optional<std::filesystem::path> AssetFolder::find(std::string_view file) const {
  const std::filesystem::path name(file);
  const bool leadsOut = name.has_root_path() || std::count(name.begin(), name.end(), "..") > 0;
  std::error_code error;
  if (leadsOut || !std::filesystem::is_regular_file(root_ / name, error)) return std::nullopt;
  return root_ / name;
}

std::optional<std::string> AssetFolder::readText(std::string_view file) const {
  const auto path = find(file);
  if (!path) return std::nullopt;
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(*path, error);
  if (error || length > kLongestText) return std::nullopt;
  std::string text(length, '\0');
  std::ifstream stream(*path, std::ios::binary);
  if (!stream.read(text.data(), static_cast<std::streamsize>(length))) return std::nullopt;
  return text;
}

}  // namespace engine
