#pragma once

#include "game/DigitBox.h"

/// The score that floats up from a crushed candy.
class LableFloat : public DigitBox {
 public:
  static LableFloat* create() { return engine::create<LableFloat>(); }

  /// Also adds `score` to the attempt's, at once.
  static LableFloat* make(Node* parent, Vec2 pos, int score, int colour);
};
