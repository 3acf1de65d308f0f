/*
 * Calendar time comes from the C library in whole seconds; `now` reads the steady clock, which
 * calendar changes do not move.
 */
#include "platform/posix/SystemClock.h"

#include <ctime>
#include <thread>

namespace platform {

std::int64_t SystemClock::calendarSeconds() const { return std::time(nullptr); }

std::chrono::nanoseconds SystemClock::now() const {
  return std::chrono::steady_clock::now().time_since_epoch();
}

void SystemClock::sleep(std::chrono::nanoseconds duration) {
  std::this_thread::sleep_for(duration);
}

}  // namespace platform
