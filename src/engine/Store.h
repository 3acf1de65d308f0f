#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class StoreFile;

/// Saved values by key. Each write is on disk when the call returns; inside `together`, when that
/// returns.
class Store {
 public:
  /// Keeps the values in `folder`, or only in memory when that is empty.
  explicit Store(const std::filesystem::path& folder = {});
  ~Store();

  int getInt(std::string_view key, int fallback);
  void setInt(std::string_view key, int value);
  bool getBool(std::string_view key, bool fallback) { return getInt(key, fallback) != 0; }
  void setBool(std::string_view key, bool value) { setInt(key, value); }

  /// Calls `writes` and saves all that it sets, or none of it.
  void together(const std::function<void()>& writes);

 private:
  using Values = std::map<std::string, int, std::less<>>;

  void saveAndCommit();

  /// Null when there is no folder.
  std::unique_ptr<StoreFile> file_;
  /// What has been set but is not on disk; every later write tries to save it again.
  Values unsaved_;
  /// What the file held when it was last seen, for the moments when it cannot be read.
  Values lastSeen_;
  bool writing_ = false;
};

}  // namespace engine
