#pragma once

namespace platform {

/// Discards standard error while it lives. The system's sound and display libraries complain about
/// every device they try, and a player should read only our one line about the outcome.
class MutedStandardError {
 public:
  MutedStandardError();
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;
  ~MutedStandardError();

 private:
  int original_;
};

}  // namespace platform
