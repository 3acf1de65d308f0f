/*
 * Answers calls to the Java side by name: MyExit raises the quit flag that GameHost::run checks on
 * each round, and other names get no result.
 */
#include "platform/desktop/DesktopActivity.h"

#include <string_view>

namespace platform {

bool DesktopActivity::has(const engine::JavaMethod& method) {
  return std::string_view(method.name) == "MyExit";
}

std::optional<int> DesktopActivity::call(const engine::JavaMethod& method,
                                         std::initializer_list<int> /*arguments*/) {
  if (!has(method)) return std::nullopt;
  quit_ = true;
  return 0;
}

}  // namespace platform
