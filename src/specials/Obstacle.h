#pragma once

#include <string_view>

#include "game/GameScene.h"

/// A sprite that fills one cell. Each kind has a `make` that marks the cell and enters it in its
/// grid, a lookup by position, and `hit`, which gives one hit to whatever the lookup finds.
class Obstacle : public Sprite {
 protected:
  /// `position` is the centre of a cell, which is returned.
  Cube* standOn(Node* parent, Vec2 position, std::string_view frame);
  Cube* cube() const { return GameScene::getCube(position()); }

  /// What a grid holds, in reading order.
  template <class T>
  static Vector<T> allIn(Grid<T>& grid) {
    Vector<T> found;
    for (const Cube* cell : GameScene::getVisibleCubeList()) {
      if (T* obstacle = cell->in(grid)) found.emplace_back(obstacle);
    }
    return found;
  }

  /// The scale at which it fills the cell.
  float baseScale = 1;
};
