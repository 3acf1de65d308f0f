#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The assets folder, out of which no file name leads.
class AssetFolder {
 public:
  /// The longest text that `readText` reads: 4 MiB.
  static constexpr std::uintmax_t kLongestText = 4 << 20;

  explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

  /// Nothing unless `file` is an ordinary file inside the folder.
  std::optional<std::filesystem::path> find(std::string_view file) const;
  /// Nothing for a file that is missing, or far too long to be one of ours.
  std::optional<std::string> readText(std::string_view file) const;
  /// The file's length in bytes; nothing when it is missing.
  std::optional<std::uintmax_t> length(std::string_view file) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
