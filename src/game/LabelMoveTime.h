/*
 * Ties a HudNumber to the shared count of moves or seconds; makeBMF draws the number passed in,
 * and a redraw request replaces it with the shared value.
 */
#pragma once

#include "game/HudNumber.h"
#include "state/Flag.h"

/// The moves or seconds that are left.
class LabelMoveTime : public HudNumber {
 public:
  LabelMoveTime()
      : HudNumber(Flag::FLAG_GAME_MOVE_TIME, Flag::FLAG_UPDATE_MOVETIME, /*textScale=*/1) {}
  static LabelMoveTime* create() { return engine::create<LabelMoveTime>(); }

  static LabelMoveTime* makeBMF(Node* parent, Vec2 pos, int number) {
    LabelMoveTime* label = create();
    label->show(parent, pos, number);
    return label;
  }
};
