#pragma once

#include "game/GoalPanel.h"

/// The goal panel of a level that asks for fruit.
class LableForFruit : public GoalPanelOf<LableForFruit> {
 public:
  static constexpr GoalPanelStyle kStyle{.type = TARGET_FRUIT, .spacing = {0, 0, 0.32f}};
};
