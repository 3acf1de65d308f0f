/*
 * Finds files below root_ and reads them whole; a refused name, a missing file or a failed read
 * gives an empty optional.
 */
#include "engine/AssetFolder.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

}  // namespace

std::optional<std::filesystem::path> AssetFolder::find(std::string_view file) const {
  const std::filesystem::path name(file);
  // An absolute name would replace root_ when joined. The test for .. compares whole path parts,
  // so a..b.png passes while a/../b is refused.
  const bool leadsOut = name.has_root_path() || std::count(name.begin(), name.end(), "..") > 0;
  std::error_code error;
  if (leadsOut || !std::filesystem::is_regular_file(root_ / name, error)) return std::nullopt;
  return root_ / name;
}

std::optional<std::uintmax_t> AssetFolder::length(std::string_view file) const {
  const auto path = find(file);
  return path ? sizeOf(*path) : std::nullopt;
}

std::optional<std::string> AssetFolder::readText(std::string_view file) const {
  const auto path = find(file);
  const auto size = path ? sizeOf(*path) : std::nullopt;
  // The size is checked before the buffer is allocated.
  if (!size || *size > kLongestText) return std::nullopt;
  std::string text(*size, '\0');
  std::ifstream stream(*path, std::ios::binary);
  // A file that cannot be opened or has become shorter fails here; an empty one gives an empty
  // text.
  if (!stream.read(text.data(), static_cast<std::streamsize>(*size))) return std::nullopt;
  return text;
}

}  // namespace engine
