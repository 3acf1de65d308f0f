#pragma once

#include "specials/Blast.h"

/// Blast of a line special: a heng clears its row, a shu its column, nearest cells first.
class HengShuCrush : public Blast {
 public:
  static HengShuCrush* create() { return engine::create<HengShuCrush>(); }
  static void make(Node* parent, Candy* line);
  static CubeList getCrushList(const Candy* line);

 private:
  void onFinished() override;
};
