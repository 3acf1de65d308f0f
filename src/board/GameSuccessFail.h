#pragma once

#include <vector>

enum CheckResult { RESULT_NORMAL = 0, RESULT_FAIL = 1, RESULT_SUCCESS = 2 };

/// The verdict at the end of a move, from the goals and the moves or seconds left.
class GameSuccessFail {
 public:
  GameSuccessFail() = delete;

  static CheckResult check();
  static void addFrom(std::vector<int>& to, const std::vector<int>& from);
};
