#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

using Command = std::vector<std::string>;

/// Long enough for a very busy machine; a test that passes never waits this long.
inline constexpr std::chrono::seconds kPatience{120};

/// Asks `done` again and again, for `patience` at most, and says whether it came true.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds patience = kPatience);

/// A program running beside the test. It does not outlive the test, however that ends.
class Process {
 public:
  explicit Process(const Command& command);
  ~Process();

  /// All it has written so far, to standard output and standard error.
  std::string output() const { return contentsOf(scratch_ / "output"); }
  bool hasWritten(std::string_view text) const;
  /// False when it ends or `patience` runs out first.
  bool awaitText(std::string_view text, std::chrono::milliseconds patience = kPatience);

  bool isRunning();
  /// The exit code; minus the signal that killed it; nothing when it does not end.
  std::optional<int> awaitExit();
  std::optional<int> terminate();
  /// Kills it at once without waiting; another thread may do this while the test waits on it.
  void kill() const;
  /// What all its threads have used so far.
  std::chrono::nanoseconds processorTime() const;

 private:
  ScratchFolder scratch_;
  pid_t id_;
  std::optional<int> exitCode_;
};
