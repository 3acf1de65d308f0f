/*
 * Ties a HudNumber to the shared score, with its text at 0.8 scale; addToScore in LableFloat.cpp
 * sets the flag that makes it redraw.
 */
#pragma once

#include "game/HudNumber.h"
#include "state/Flag.h"

/// The score of the attempt.
class LabelScore : public HudNumber {
 public:
  LabelScore() : HudNumber(Flag::FLAG_SCORE_USER, Flag::FLAG_UPDATE_SCORE, /*textScale=*/0.8f) {}
  static LabelScore* create() { return engine::create<LabelScore>(); }

  static LabelScore* makeBMF(Node* parent, Vec2 pos, int number) {
    LabelScore* label = create();
    label->show(parent, pos, number);
    return label;
  }
};
