/*
 * Checks on a simulated clock that StepPacer keeps game steps in time with the clock, for short
 * and long frames and after a stall.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessClock.h"
#include "platform/sdl/StepPacer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr float kStep = 1.0f / 60;

TEST(StepPacer, MakesSixtyStepsASecondWhateverAFrameTakes) {
  for (const std::chrono::microseconds frame : {100us, 6'944us, 16'667us, 20'000us, 50'000us}) {
    HeadlessClock clock;
    StepPacer pacer(clock, kStep);
    int steps = 0;
    while (clock.now() < 10s) {
      // With frames of 100 us no step is due yet, so the pacer itself has to wait, as it must
      // never return 0.
      const int due = pacer.awaitSteps();
      ASSERT_GE(due, 1);
      steps += due;
      clock.advance(frame);
    }
    EXPECT_NEAR(steps, 600, 3) << frame.count() << " us";
  }
}

TEST(StepPacer, ForgetsMostOfAStall) {
  HeadlessClock clock;
  StepPacer pacer(clock, kStep);
  clock.advance(1h);
  EXPECT_EQ(pacer.awaitSteps(), StepPacer::kMostStepsAtOnce);
  // An hour holds 216,000 steps; those beyond the limit are dropped, not paid out here.
  EXPECT_EQ(pacer.awaitSteps(), 1);
  EXPECT_GT(clock.now(), 1h);
}

}  // namespace
}  // namespace platform
