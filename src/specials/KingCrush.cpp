/*
 * Clears one colour by sending particles from the colour bomb to the listed cells. make fills the
 * shared list and counters, update launches one particle per playing frame after the charge, and
 * each arrival crushes what stands in its cell. When the list is empty and the counter is down to
 * zero, finish takes the bomb off the board and releases the turn.
 */
#include "specials/KingCrush.h"

#include "game/GameScene.h"
#include "specials/Boom.h"
#include "specials/Lock.h"

void KingCrush::make(Node* parent, Candy* king, const Candy* other) {
  KingCrush* blast = create();
  listCrush = getCrushList(king, other);
  size_left = size_all = static_cast<int>(listCrush.size());
  // Until the charge is over, update launches nothing and cannot finish.
  blast->start(parent, king, [blast] { blast->started = true; });
  blast->kingPos = blast->kingCube->position();
  blast->kingCube->isSpBooming = true;
  GameScene::beginPending();
}

CubeList KingCrush::getCrushList(const Candy* /*king*/, const Candy* other) {
  CubeList cells;
  if (!other) return cells;
  for (Cube* cube : GameScene::getVisibleCubeList()) {
    const Candy* candy = Cube::registeredCandy(cube);
    if (!Cube::showsCandy(cube) || !Candy::isNormal(candy) || candy->color != other->color)
      continue;
    // Five matching candies with one of them locked make a list of six.
    cells.push_back(cube);
    // One particle for the lock and one for the candy.
    if (candy->isLocked) cells.push_back(cube);
  }
  return cells;
}

void KingCrush::makeKingPartical(Vec2 from, Cube* cell) {
  ++flying;
  fly(from, cell->position(), 1, [cell] {
    logDebug("size of left ---------------------%d", size_left);
    Boom::makeKingHitPartical(cell->position());
    doSth(Cube::registeredCandy(cell), cell);
    // Must stay ahead of the decrement: the counters are equal only before the first arrival is
    // counted, so the sound plays once and not per particle.
    if (size_left == size_all) Flag::playSound(SoundId::KingHits);
    // Particles of an earlier blast count down here too, so the floor keeps a counter that was
    // reset from going below zero.
    if (size_left > 0) --size_left;
    --flying;
  });
}

void KingCrush::doSth(Candy* candy, const Cube* cell) {
  if (Candy::isNormal(candy)) candy->doCrush3();
  if (cell->hasWhat == HAS_LOCK) Lock::hit(cell->position());
}

void KingCrush::update(float /*seconds*/) {
  if (GameScene::STATE_OF_GAME != STATE_PLAYING || !started) return;
  if (!listCrush.empty()) {
    makeKingPartical(kingPos, listCrush.front());
    listCrush.erase(listCrush.begin());
  }
  // An empty list alone is not enough, since the last particles are still in the air. With nothing
  // to clear, both tests hold in the first playing frame after the charge.
  if (listCrush.empty() && size_left == 0) finish();
}

void KingCrush::finish() {
  king->leaveBoard();
  kingCube->isSpBooming = false;
  removeFromParent();
  // Returns the count taken in make, once the bomb has left the board.
  GameScene::endPending();
  GameScene::reportChange();
}
