#pragma once

#include "state/EngineNames.h"

/// The clock of a time level. It counts only while the level is being played, from the player's
/// first touch until the move bonus.
class MyTimer : public Sprite {
 public:
  static MyTimer* create() { return engine::create<MyTimer>(); }
  /// Does nothing on a move level.
  static void make(Node* parent);

 private:
  /// Once a second.
  static void Func(float seconds);
};
