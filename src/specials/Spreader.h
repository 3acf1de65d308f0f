#pragma once

#include <algorithm>

#include "specials/Obstacle.h"

/// What a virus and a virus shooter share: both stand in place of a candy, and both turn a
/// neighbouring candy into a new virus.
class Spreader : public Obstacle {
 public:
  /// Answers whether a new virus was made.
  virtual bool extend();

  /// One spread, by the first that can in a random order.
  template <class T>
  static bool makeAllExtend(Vector<T> list) {
    Flag::shuffle(list);
    return std::ranges::any_of(list, [](T* spreader) { return spreader->extend(); });
  }

 protected:
  Cube* occupy(Node* parent, Vec2 position, std::string_view frame, CubeHas mark);

 private:
  /// A neighbour with a plain candy, or failing that one with a special.
  Cube* chooseVictim() const;
};
