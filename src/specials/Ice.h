#pragma once

#include "specials/Obstacle.h"

/// Lies under a cell's candy and leaves the cell's marks alone. A hit turns upper ice into lower
/// ice, and removes lower ice. The node's tag is its layer.
class Ice : public Obstacle {
 public:
  enum Thickness { ICE_LOWER = 0, ICE_UPPER = 1 };

  static void hit(Vec2 position);
  void doCrush();

 protected:
  /// Takes the place of any ice that lies there.
  void place(Thickness thickness, Node* parent, Vec2 position);

 private:
  /// The effect of a hit; it also lets ice sound again a little later.
  void boom(Vec2 position) const;
};

template <Ice::Thickness kThickness>
class IceOfThickness : public Ice {
 public:
  static Ice* make(Node* parent, Vec2 position) {
    auto* ice = engine::create<IceOfThickness>();
    ice->place(kThickness, parent, position);
    return ice;
  }

  /// Null unless the cell's ice is this thick.
  static Ice* getIce(Vec2 position) {
    Ice* ice = GameScene::lookUp(GameScene::array_ice, position);
    return ice && ice->tag() == kThickness ? ice : nullptr;
  }
};

/// Shang is upper, xia lower.
using Ice_Shang = IceOfThickness<Ice::ICE_UPPER>;
using Ice_Xia = IceOfThickness<Ice::ICE_LOWER>;
