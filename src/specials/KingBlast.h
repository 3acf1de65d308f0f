#pragma once

#include <functional>

#include "board/Candy.h"

/// What the two blasts of a colour bomb share: it charges up, and then sends particles to candies.
class KingBlast : public Sprite {
 protected:
  /// Takes hold of the colour bomb, which from now on neither falls nor goes off again.
  void start(Node* parent, Candy* colourBomb, std::function<void()> charged);
  /// Flies one particle along a curve. The turn waits for it.
  static void fly(Vec2 from, Vec2 to, float scale, std::function<void()> arrived);

  Handle<Candy> king;
  Cube* kingCube = nullptr;
};
