/*
 * Counts fixed steps against a clock, sleeping while the next one is not yet due.
 */
#include "platform/sdl/StepPacer.h"

#include <algorithm>

namespace platform {

using std::chrono::nanoseconds;

StepPacer::StepPacer(engine::Clock& clock, float stepSeconds)
    : clock_(clock),
      step_(std::chrono::round<nanoseconds>(std::chrono::duration<double>(stepSeconds))),
      nextDue_(clock.now()) {}

int StepPacer::awaitSteps() {
  if (const nanoseconds early = nextDue_ - clock_.now(); early.count() > 0) clock_.sleep(early);
  // With a 10 ms step, waking 25 ms late gives 1 + 2 = 3 steps.
  const std::int64_t due = 1 + (clock_.now() - nextDue_) / step_;
  // Moves on by the uncapped count, so steps beyond the cap are never made up.
  nextDue_ += due * step_;
  return static_cast<int>(std::min<std::int64_t>(due, kMostStepsAtOnce));
}

}  // namespace platform
