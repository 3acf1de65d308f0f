/*
 * Turns one neighbouring candy into a virus: chooseVictim picks the cell, and extend clears its
 * candy and puts a spawning virus there.
 */
#include "specials/Spreader.h"

#include "specials/Virus.h"

Cube* Spreader::occupy(Node* parent, Vec2 position, std::string_view frame, CubeHas mark) {
  Cube* cell = standOn(parent, position, frame);
  cell->mark(mark);
  cell->isEmpty = false;
  cell->virusFlag = true;
  return cell;
}

Cube* Spreader::chooseVictim() const {
  CubeList candidates = cube()->neighbours();
  Flag::shuffle(candidates);

  Cube* fallback = nullptr;
  for (Cube* cell : candidates) {
    const Candy* candy = Cube::hasCandy(cell) ? Cube::registeredCandy(cell) : nullptr;
    if (!candy || candy->isFruit()) continue;
    // A special is only remembered, and a later one replaces it, while the first suitable plain
    // candy ends the search. A plain candy with a bomb timer is never taken.
    if (!candy->isCommon()) {
      fallback = cell;
    } else if (!candy->hasBombTimer && Candy::isNormal(candy)) {
      return cell;
    }
  }
  return Candy::isNormal(Cube::registeredCandy(fallback)) ? fallback : nullptr;
}

bool Spreader::extend() {
  const Cube* victim = chooseVictim();
  if (!victim) return false;
  Cube::registeredCandy(victim)->leaveBoard();
  Virus::make(GameScene::layerBarrier, victim->position())->doJumpActionX(victim->position());
  return true;
}
