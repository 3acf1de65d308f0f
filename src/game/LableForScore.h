#pragma once

#include "game/GoalPanel.h"

/// The goal panel of a level that asks for nothing but a score: the points still missing. They
/// run to five digits, so they stand further right than the other counts.
class LableForScore : public GoalPanelOf<LableForScore> {
 public:
  static constexpr GoalPanelStyle kStyle{
      .type = TARGET_SCORE, .iconScale = 0.32f, .numberShift = 0.28f};
};
