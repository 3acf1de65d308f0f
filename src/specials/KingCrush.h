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

  /// Particles are still to arrive. Until they have, nothing falls: each crushes the candy that
  /// stands in its cell, and that must still be the one it was sent to.
  static bool holdsFall() { return !listCrush.empty() || flying > 0; }

  /// The cells still to be sent a particle.
  static inline CubeList listCrush;
  /// Particles that have not arrived yet, and all of them.
  static inline int size_left = 0;
  static inline int size_all = 0;
  /// Particles launched and not arrived, of all blasts: a second blast resets the counters above.
  static inline int flying = 0;

 private:
  static void makeKingPartical(Vec2 from, Cube* cell);
  /// What an arrival does to the cell.
  static void doSth(Candy* candy, const Cube* cell);
  void finish();

  bool started = false;
  Vec2 kingPos;
};
