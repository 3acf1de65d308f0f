#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace autoplay {

/// What became of a child process.
struct ChildReport {
  enum class End { Finished, Crashed, Hung };

  End end;
  /// What its task answered, or else how it ended.
  std::string text;
};

/// Runs tasks 0 to `count` - 1, `jobs` at a time, each in a copy of this process as it is now, so
/// that none sees what another did. The reports come in the tasks' order. The process must have no
/// other thread. An answer must be short enough to wait in a pipe.
void runInChildren(std::size_t count, int jobs, const std::function<std::string(std::size_t)>& task,
                   const std::function<void(std::size_t, const ChildReport&)>& report);

}  // namespace autoplay
