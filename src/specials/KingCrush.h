#pragma once

#include "specials/KingBlast.h"

/// A colour bomb clears one colour: a particle flies to each candy of it, one launched per frame.
/// A second blast takes over the first one's list, and both then launch from it.
class KingCrush : public KingBlast {
 public:
  static KingCrush* create() { return engine::create<KingCrush>(); }
  /// Clears the colour of `other`; nothing when that is null.
  static void make(Node* parent, Candy* king, const Candy* other);
  static CubeList getCrushList(const Candy* king, const Candy* other);

  void update(float seconds) override;

  /// The cells still to be sent a particle.
  static inline CubeList listCrush;
  /// Particles that have not arrived yet, and all of them.
  static inline int size_left = 0;
  static inline int size_all = 0;

 private:
  static void makeKingPartical(Vec2 from, Cube* cell);
  /// What an arrival does to the cell.
  static void doSth(Candy* candy, const Cube* cell);
  void finish();

  bool started = false;
  Vec2 kingPos;
};
