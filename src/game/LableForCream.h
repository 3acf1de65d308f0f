#pragma once

#include "game/GoalPanel.h"

/// The goal panel of a level that asks for cream.
class LableForCream : public GoalPanelOf<LableForCream> {
 public:
  static constexpr GoalPanelStyle kStyle{
      .type = TARGET_CREAM, .numberDrop = 0.35f, .numberShift = 0.06f};
};
