/*
 * Implements the engine's clock on the host's clocks, and sleeping blocks the calling thread.
 */
#pragma once

#include "engine/Clock.h"

namespace platform {

/// The real time.
class SystemClock final : public engine::Clock {
 public:
  std::int64_t calendarSeconds() const override;
  std::chrono::nanoseconds now() const override;
  void sleep(std::chrono::nanoseconds duration) override;
};

}  // namespace platform
