/*
 * Reads and writes integers by key in one SQLite table, and opens the database lazily: read and
 * begin go through ensureOpen, which tries again after an earlier failure. Writes need a begin
 * that succeeded, then write calls, then commit or rollBack. SQLite's result codes pass through
 * succeeded, which turns them into a bool, logs the first failure and notes when a lock was not
 * obtained.
 */
#include "engine/StoreFile.h"

#include <sqlite3.h>

#include <string>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "progress.db";
constexpr int kLockWaitMilliseconds = 2000;
// Run at every opening, hence IF NOT EXISTS. With FULL, a commit waits until the data has been
// synced to the disk.
constexpr const char* kSetUp =
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID";

/// A plain error from our own fixed statements means that the table is not ours.
bool meansDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

void bindKey(sqlite3_stmt* statement, std::string_view key) {
  // The length is passed because a string_view need not end in a null. SQLITE_TRANSIENT makes
  // SQLite take its own copy, so the key may go away after the call.
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void StoreFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(const std::filesystem::path& folder) : path_(folder / kFileName) {
  ensureOpen();
}

bool StoreFile::read(std::string_view key, std::optional<int>& value) {
  if (!ensureOpen()) return false;
  sqlite3_stmt* select = select_.get();
  bindKey(select, key);
  // Without a row, or with a value that is not an integer, `value` stays empty and the read still
  // counts as a success.
  if (sqlite3_step(select) == SQLITE_ROW && sqlite3_column_type(select, 0) == SQLITE_INTEGER) {
    value = sqlite3_column_int(select, 0);
  }
  // The reset gives back the error of the step before it, if there was one, and ends the read so
  // that the statement holds no lock.
  return succeeded(sqlite3_reset(select));
}

// IMMEDIATE takes the write lock now and not at the first write, so no other writer can change
// what is read before the commit.
bool StoreFile::begin() { return ensureOpen() && succeeded(execute("BEGIN IMMEDIATE")); }

bool StoreFile::write(std::string_view key, int value) {
  // Does not open the database itself: replace_ is null until begin has succeeded.
  bindKey(replace_.get(), key);
  sqlite3_bind_int(replace_.get(), 2, value);
  sqlite3_step(replace_.get());
  return succeeded(sqlite3_reset(replace_.get()));
}

bool StoreFile::commit() {
  if (!succeeded(execute("COMMIT"))) return false;
  // A commit that went through shows that the lock can be had again, so later calls may wait for
  // it.
  waitsForLocks_ = true;
  return true;
}

void StoreFile::rollBack() { execute("ROLLBACK"); }

bool StoreFile::ensureOpen() {
  // replace_ is the last thing that open prepares, so when it is set the connection and select_
  // are ready too.
  if (replace_) {
    // Set anew on each call, because waitsForLocks_ may have changed since. Zero makes SQLite
    // answer SQLITE_BUSY at once.
    sqlite3_busy_timeout(connection_.get(), waitsForLocks_ ? kLockWaitMilliseconds : 0);
    return true;
  }
  int result = open();
  // Only damage leads to a fresh file. A busy or unreadable database is left where it is and tried
  // again by a later call.
  if (meansDamage(result) && keepAside()) result = open();
  return succeeded(result);
}

int StoreFile::open() {
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
  sqlite3* connection = nullptr;
  int result = sqlite3_open(path_.c_str(), &connection);
  // SQLite usually hands out a connection even when opening fails, and that one has to be closed
  // too.
  connection_.reset(connection);
  if (result == SQLITE_OK) {
    result = sqlite3_busy_timeout(connection, waitsForLocks_ ? kLockWaitMilliseconds : 0);
  }
  if (result == SQLITE_OK) result = checkIntegrity();
  if (result == SQLITE_OK) result = execute(kSetUp);
  if (result == SQLITE_OK) result = prepare("SELECT value FROM saved WHERE key = ?", select_);
  if (result == SQLITE_OK) {
    result = prepare("REPLACE INTO saved (key, value) VALUES (?, ?)", replace_);
  }
  // Leaves nothing half open, so that the next ensureOpen starts from the beginning.
  if (result != SQLITE_OK) close();
  return result;
}

int StoreFile::checkIntegrity() {
  Statement check;
  if (const int result = prepare("PRAGMA integrity_check", check)) return result;
  if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW) return result;
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  // A sound database gives the single row "ok"; otherwise the first row describes a problem.
  return verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int StoreFile::prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr);
  statement.reset(prepared);
  return result;
}

int StoreFile::execute(const char* sql) {
  return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
}

void StoreFile::close() {
  // Statements go before their connection, since sqlite3_close refuses to close one that still has
  // statements.
  select_.reset();
  replace_.reset();
  connection_.reset();
}

bool StoreFile::keepAside() {
  std::error_code error;
  std::string aside;
  int number = 0;
  // Takes the first free number: with .damaged-1 already there, the file becomes .damaged-2, and
  // earlier copies are kept.
  do {
    aside = path_.string() + ".damaged-" + std::to_string(++number);
  } while (std::filesystem::exists(aside, error));
  std::filesystem::rename(path_, aside, error);
  if (error) return false;
  logWarning("%s is damaged; it is kept as %s, and the game starts afresh", path_.c_str(),
             aside.c_str());
  return true;
}

bool StoreFile::succeeded(int result) {
  if (result == SQLITE_OK) return true;
  // From here on calls fail at once when the database is locked, until a commit succeeds.
  if (result == SQLITE_BUSY) waitsForLocks_ = false;
  if (!std::exchange(warned_, true)) {
    logWarning("%s: %s; progress may not be saved", path_.c_str(), sqlite3_errstr(result));
  }
  return false;
}

}  // namespace engine
