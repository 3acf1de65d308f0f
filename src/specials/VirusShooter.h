#pragma once

#include "specials/Spreader.h"

/// Can never be destroyed, and shoots a new virus when none is left.
class VirusShooter : public Spreader {
 public:
  static VirusShooter* create() { return engine::create<VirusShooter>(); }
  static VirusShooter* make(Node* parent, Vec2 position);
  static VirusShooter* get(Vec2 position) {
    return GameScene::lookUp(GameScene::array_virus_shooter, position);
  }
  static Vector<VirusShooter> getAll() { return allIn(GameScene::array_virus_shooter); }

  bool extend() override;

 private:
  /// The particles that it gives off while it waits (daiji).
  static void doDaiJi_partical(Node* node);
  /// The shot: an animation stands in for it.
  void doJumpActionX(Vec2 position);
};
