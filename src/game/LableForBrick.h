#pragma once

#include "game/GoalPanel.h"

/// The goal panel of a level that asks for ice.
class LableForBrick : public GoalPanelOf<LableForBrick> {
 public:
  static constexpr GoalPanelStyle kStyle{
      .type = TARGET_BRICK, .iconScale = 0.25f, .numberDrop = 0.53f};
};
