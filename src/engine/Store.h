#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

/// Saved values by key. Each write is on disk when the call returns.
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
  class Database;
  std::unique_ptr<Database> database_;
};

}  // namespace engine
