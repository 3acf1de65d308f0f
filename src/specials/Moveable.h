#pragma once

#include "specials/Obstacle.h"

/// A box that covers a candy, and jumps onto a neighbouring one after every move.
class Moveable : public Obstacle {
 public:
  static Moveable* create() { return engine::create<Moveable>(); }
  static Moveable* make(Node* parent, Vec2 position, Candy* under);
  static Moveable* getMoveable(Vec2 position) {
    return GameScene::lookUp(GameScene::array_moveable, position);
  }
  static Vector<Moveable> getAllMoveAble() { return allIn(GameScene::array_moveable); }
  /// A box is in the air; that also closes the board to touches.
  static bool hasJumping();
  /// Lets every box jump once, in a random order, and answers whether any did.
  static bool makeAllMove(Vector<Moveable> list);
  /// A box that is jumping or already hit takes no notice.
  static void hit(Vec2 position);

  /// The centre of its cell.
  Vec2 getPosition() const { return savedPosition; }
  void doCrush();
  bool doJump();
  bool isInTheAir() const { return isJumping; }

  /// A box jumped in this turn.
  static inline bool flag_jump = false;

  /// The candy that it covers.
  Handle<Candy> downCandy;

 private:
  void cover(Cube* cell);
  /// Frees the candy of the cell, which may complete a line.
  static void uncover(Cube* cell);
  void doJumpAction(const Cube* from, const Cube* to);
  /// A copy of the box tumbles off the screen.
  void doFlyCrush() const;

  Vec2 savedPosition;
  bool isJumping = false;
  bool isCrushed = false;
};
