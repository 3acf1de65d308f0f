#pragma once

#include "specials/Blast.h"

/// Blast of a line special: a heng clears its row, a shu its column, nearest cells first.
class HengShuCrush : public Blast {
 public:
  static HengShuCrush* create() { return engine::create<HengShuCrush>(); }
  static void make(Node* parent, Candy* line) { make(parent, line, line->candyType); }
  /// The blast that `kind` of line would set off where the candy stands, which stays itself.
  static void make(Node* parent, Candy* candy, CandyType kind);
  static CubeList getCrushList(const Candy* line) {
    return getCrushList(Candy::getCube(line), line->candyType);
  }

 private:
  static CubeList getCrushList(const Cube* centre, CandyType kind);
  void onFinished() override;
};
