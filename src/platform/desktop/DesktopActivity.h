#pragma once

#include <atomic>

#include "engine/Activity.h"

namespace platform {

/// Stands where the Java activity would. Its only method is "MyExit", which sets `quit`.
class DesktopActivity final : public engine::Activity {
 public:
  explicit DesktopActivity(std::atomic<bool>& quit) : quit_(quit) {}

  bool has(const engine::JavaMethod& method) override;
  std::optional<int> call(const engine::JavaMethod& method,
                          std::initializer_list<int> arguments) override;

 private:
  std::atomic<bool>& quit_;
};

}  // namespace platform
