#pragma once

#include "specials/Obstacle.h"

/// A cage that holds its candy in place. The candy's colour still counts for a line.
class Lock : public Obstacle {
 public:
  static Lock* create() { return engine::create<Lock>(); }
  /// Locks the candy of the cell.
  static Lock* make(Node* parent, Vec2 position);
  static Lock* getLock(Vec2 position) { return GameScene::lookUp(GameScene::array_lock, position); }
  static void hit(Vec2 position);
  void doCrush();

 private:
  static void boomAction(Vec2 position);
  void release();

  bool isBroken = false;
};
