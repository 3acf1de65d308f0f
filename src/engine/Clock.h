#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Time outside the game.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since 1970.
  virtual std::int64_t calendarSeconds() const = 0;
  /// Since some fixed moment; never runs backwards.
  virtual std::chrono::nanoseconds now() const = 0;
  virtual void sleep(std::chrono::nanoseconds duration) = 0;
};

}  // namespace engine
