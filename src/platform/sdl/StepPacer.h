#pragma once

#include <chrono>

#include "engine/Clock.h"

namespace platform {

/// Keeps game time in step with real time, whatever the display's rate.
class StepPacer {
 public:
  /// After a longer stall the rest of the lost time is forgotten, so the game does not race.
  static constexpr int kMostStepsAtOnce = 4;

  StepPacer(engine::Clock& clock, float stepSeconds);

  /// Sleeps until a step is due, and says how many are.
  int awaitSteps();

 private:
  engine::Clock& clock_;
  std::chrono::nanoseconds step_;
  std::chrono::nanoseconds nextDue_;
};

}  // namespace platform
