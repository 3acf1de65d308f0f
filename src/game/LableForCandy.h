#pragma once

#include "game/GoalPanel.h"

/// The goal panel of a level that asks for colours.
class LableForCandy : public GoalPanelOf<LableForCandy> {
 public:
  static constexpr GoalPanelStyle kStyle{.type = TARGET_CANDY,
                                         .spacing = {0, 0, 0.33f, 0.29f, 0.33f, 0.23f}};
};
