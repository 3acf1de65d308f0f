#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The store's SQLite database, which other copies of the game may be using too. Every call
/// answers whether it worked; the first that fails gives a warning, and later ones try again.
class StoreFile {
 public:
  /// A damaged database is renamed, and an empty one takes its place.
  explicit StoreFile(const std::filesystem::path& folder);

  /// `value` is left empty for a key that has none.
  bool read(std::string_view key, std::optional<int>& value);

  /// Keeps other writers out until `commit` or `rollBack`.
  bool begin();
  bool write(std::string_view key, int value);
  bool commit();
  void rollBack();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  bool ensureOpen();
  // These answer SQLite's result codes.
  int open();
  int checkIntegrity();
  int prepare(const char* sql, Statement& statement);
  int execute(const char* sql);

  void close();
  bool keepAside();
  bool succeeded(int result);

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Closer> connection_;
  Statement select_;
  Statement replace_;
  /// Off after a wait in vain, so that a copy that hangs with the lock stalls this one only once.
  bool waitsForLocks_ = true;
  bool warned_ = false;
};

}  // namespace engine
