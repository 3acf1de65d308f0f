#pragma once

#include "game/GoalPanel.h"

/// The goal panel of a level that asks for colour bombs.
class LableForKing : public GoalPanelOf<LableForKing> {
 public:
  static constexpr GoalPanelStyle kStyle{.type = TARGET_KING};
};
