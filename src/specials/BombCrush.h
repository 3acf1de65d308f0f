#pragma once

#include "specials/Blast.h"

/// Blast of a bomb, in rings from its cell: plain, big (two bombs) or over the whole board (two
/// colour bombs).
class BombCrush : public Blast {
 public:
  static BombCrush* create() { return engine::create<BombCrush>(); }
  static void make(Node* parent, Candy* bomb);
  static CubeList getBombCrushList(const Candy* bomb);

  /// Every cell has been hit, and the driver waits for its end.
  bool finished() const { return !active(); }

 private:
  void onFinished() override;
};
