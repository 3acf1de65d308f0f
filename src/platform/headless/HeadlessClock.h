#pragma once

#include "engine/Clock.h"

namespace platform {

/// A clock that moves only when it is told to, or slept on.
class HeadlessClock : public engine::Clock {
 public:
  std::int64_t calendarSeconds() const override {
    return calendarStart_ + std::chrono::duration_cast<std::chrono::seconds>(now_).count();
  }
  std::chrono::nanoseconds now() const override { return now_; }
  void sleep(std::chrono::nanoseconds duration) override { advance(duration); }

  void advance(std::chrono::nanoseconds duration) {
    if (duration.count() > 0) now_ += duration;
  }
  /// The calendar runs on from here.
  void setCalendarSeconds(std::int64_t seconds) { calendarStart_ += seconds - calendarSeconds(); }

 private:
  std::int64_t calendarStart_ = 1'000'000'000;
  std::chrono::nanoseconds now_{0};
};

}  // namespace platform
