#pragma once

#include "specials/KingBlast.h"

/// A colour bomb swapped with a special: every candy of that colour becomes a special, and they go
/// off one at a time, each when the turn cycle allows the next.
class KingSpecialCrush : public KingBlast {
 public:
  static KingSpecialCrush* create() { return engine::create<KingSpecialCrush>(); }
  static void make(Node* parent, Candy* king, const Candy* special);
  static CubeList getCrushList(const Candy* king, const Candy* special);

  void update(float seconds) override;

  /// The cells whose candies are to be converted.
  static inline CubeList listCrush;
  /// Every converted special has gone off.
  static inline bool FLAG_KINGSPECIAL_CRUSH_OVER = false;

 private:
  void launchAll();
  static void makeKingPartical(Vec2 from, Vec2 to, KingSpecialCrush* crush, Candy* candy, int i);
  static void Turn2Special(KingSpecialCrush* crush, Candy* candy, int i);
  void detonateNext();

  Vector<Candy> converted;
  /// Arrivals count, not conversions, because a listed candy may have gone meanwhile.
  std::size_t arrivals = 0;
  bool allConverted = false;
  /// Frames since the last arrival.
  int tick = 0;
  bool detonating = false;
  CandyType specialType = TYPE_BOMB;
};
