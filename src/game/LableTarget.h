#pragma once

#include "game/DigitBox.h"

/// A number of the goal panel or the goal plate.
class LableTarget : public DigitBox {
 public:
  static LableTarget* create() { return engine::create<LableTarget>(); }

  /// In large digit sprites.
  static LableTarget* make(Node* parent, Vec2 pos, int number, float scale);
  /// In the small font of the goal counts.
  static LableTarget* makeBMF(Node* parent, Vec2 pos, int number, float scale);
};
