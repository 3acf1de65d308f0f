#pragma once

#include "specials/Spreader.h"

/// Dies of one hit. After a move in which none died, one of them spreads.
class Virus : public Spreader {
 public:
  static Virus* create() { return engine::create<Virus>(); }
  static Virus* make(Node* parent, Vec2 position);
  static Virus* getVirus(Vec2 position) {
    return GameScene::lookUp(GameScene::array_virus, position);
  }
  static Vector<Virus> getAllVirus() { return allIn(GameScene::array_virus); }
  /// A virus is still spawning; that also closes the board to touches.
  static bool hasMaking();
  static void hit(Vec2 position);

  void doCrush();
  /// Spawns: an animation stands in for it, and it takes no hits until that ends.
  void doJumpActionX(Vec2 position);
  bool isSpawning() const { return making; }

  /// A virus died in this move.
  static inline bool FLAG_VIRUS_CRUSH = false;

 private:
  static void doActionCrush_csb(Vec2 position);

  bool making = false;
};
