/*
 * Stands a shooter in its cell with idle particles, and plays a shot whenever the shared spreading
 * step has made a virus.
 */
#include "specials/VirusShooter.h"

#include "state/Effects.h"

VirusShooter* VirusShooter::make(Node* parent, Vec2 position) {
  VirusShooter* shooter = create();
  const Cube* cell = shooter->occupy(parent, position, "virus_shooter.png", HAS_VIRUS_SHOOTER);
  cell->in(GameScene::array_virus_shooter) = shooter;
  doDaiJi_partical(shooter);
  return shooter;
}

void VirusShooter::doDaiJi_partical(Node* node) {
  addParticles(node, "particle_guodong_daiji.plist", node->contentSize().at(0.5f, 0.72f), 0.3f);
}

bool VirusShooter::extend() {
  // Without a victim there is no shot, and the false answer lets makeAllExtend try the next
  // shooter.
  if (!Spreader::extend()) return false;
  doJumpActionX(position());
  return true;
}

void VirusShooter::doJumpActionX(Vec2 position) {
  setVisible(false);
  Flag::playSound(SoundId::VirusSpawns);
  // Paired with the endPending that runs when the effect ends.
  GameScene::beginPending();
  playEffect(GameScene::layerAnimation, "virus_shooter.csb", position, baseScale,
             [shooter = Handle(this)] {
               shooter->setVisible(true);
               GameScene::endPending();
             });
}
