#pragma once

#include "specials/Obstacle.h"

/// Fills a cell in place of a candy. Each hit takes it from one layer to the next, and a hit on
/// the fifth frees the cell. The node's tag is its layer.
class Cream : public Obstacle {
 public:
  static constexpr int kLastLayer = 5;

  /// `layer` is 1 to 5.
  static Cream* makeLayer(int layer, Node* parent, Vec2 position);
  static void hit(Vec2 position);
  void doCrush();

 protected:
  void place(int layer, Node* parent, Vec2 position);
};

template <int kLayer>
class CreamOfLayer : public Cream {
 public:
  static Cream* make(Node* parent, Vec2 position) {
    auto* cream = engine::create<CreamOfLayer>();
    cream->place(kLayer, parent, position);
    return cream;
  }

  /// Null unless the cell's cream is of this layer.
  static Cream* getCream(Vec2 position) {
    Cream* cream = GameScene::lookUp(GameScene::array_cream, position);
    return cream && cream->tag() == kLayer ? cream : nullptr;
  }
};

/// Five hits left, down to one.
using Cream1 = CreamOfLayer<1>;
using Cream2 = CreamOfLayer<2>;
using Cream3 = CreamOfLayer<3>;
using Cream4 = CreamOfLayer<4>;
using Cream5 = CreamOfLayer<5>;
