/*
 * Keeps a virus in its cell from spawn to death. While making is true, the sprite is shrunk to
 * almost nothing behind an effect and hits do nothing; the end of the effect restores both.
 */
#include "specials/Virus.h"

#include "state/Effects.h"

Virus* Virus::make(Node* parent, Vec2 position) {
  Virus* virus = create();
  virus->occupy(parent, position, "eat.png", HAS_VIRUS)->in(GameScene::array_virus) = virus;
  return virus;
}

bool Virus::hasMaking() {
  const bool any =
      std::ranges::any_of(getAllVirus(), [](const Virus* virus) { return virus->making; });
  if (any) Flag::FLAG_TOUCH_SWAP_EN = false;
  return any;
}

void Virus::hit(Vec2 position) {
  if (Virus* virus = getVirus(position)) virus->doCrush();
}

void Virus::doCrush() {
  if (making) return;
  FLAG_VIRUS_CRUSH = true;
  Flag::playSound(SoundId::VirusDies);
  // Only the sprite lingers for the 0.2 second fade. The cell is given up below in the same call,
  // so a second hit finds no virus here.
  run(act::sequence(act::fadeOut(0.2f), act::remove()));
  doActionCrush_csb(position());

  Cube* cell = cube();
  cell->virusFlag = false;
  cell->in(GameScene::array_virus) = nullptr;
  cell->vacate();
}

void Virus::doActionCrush_csb(Vec2 position) {
  playEffect(GameScene::layerAnimation, "play_effect_chocolate2.csb", position);
}

void Virus::doJumpActionX(Vec2 position) {
  setScale(0.01f);
  making = true;
  Flag::playSound(SoundId::VirusSpawns);
  playEffect(GameScene::layerAnimation, "bingdu.csb", position, baseScale, [virus = Handle(this)] {
    virus->setScale(virus->baseScale);
    virus->making = false;
  });
}
