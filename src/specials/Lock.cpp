/*
 * Holds a candy in its cell until it is hit. make marks the cell and the candy, the first hit
 * hides the lock and starts a short delay, and release then clears the marks and lets the freed
 * candy go off or look for a match. The turn is held from that hit to the end of release.
 */
#include "specials/Lock.h"

#include "state/Effects.h"

namespace {

constexpr int kLockTag = 100;
/// Long enough for the rest of a group to be crushed before the candy is free.
constexpr float kReleaseSeconds = 0.01f;

}  // namespace

Lock* Lock::make(Node* parent, Vec2 position) {
  Lock* lock = create();
  Cube* cell = lock->standOn(parent, position, "lock.png");
  lock->setTag(kLockTag);
  cell->hasWhat = HAS_LOCK;
  cell->isEmpty = false;
  cell->in(GameScene::array_lock) = lock;
  if (Candy* candy = Cube::registeredCandy(cell)) candy->isLocked = true;
  return lock;
}

void Lock::hit(Vec2 position) {
  if (Lock* lock = getLock(position)) lock->doCrush();
}

void Lock::doCrush() {
  boomAction(position());
  // Further hits repeat only the sound and effect. Without this, each would take a pending count
  // and schedule another release.
  if (std::exchange(isBroken, true)) return;
  // Hidden and not yet removed, because this node runs the delay below.
  setVisible(false);
  GameScene::beginPending();
  run(act::after(kReleaseSeconds, [this] { release(); }));
}

void Lock::boomAction(Vec2 position) {
  Flag::playSound(SoundId::LockBreaks);
  playEffect(GameScene::layerAnimation, "play_effect_lock1.csb", position);
}

void Lock::release() {
  removeFromParent();
  Cube* cell = cube();
  cell->in(GameScene::array_lock) = nullptr;
  // A second hit may have taken the candy already.
  Candy* candy = Cube::registeredCandy(cell);
  // The cell and candy are unmarked before any crush below, so that the candy is treated as free.
  cell->mark(candy ? HAS_CANDY : HAS_NOTHING);
  if (candy) {
    candy->Included = false;
    candy->isLocked = false;
    // A special goes off at once, while a common candy is crushed only if it now forms a group.
    if (Candy::isSpecialCandy(candy)) {
      candy->doCrush3();
    } else {
      candy->makeGroupCrush3();
    }
  }
  Flag::flag_en_makefall = true;
  // Given back after the crush, so the turn cannot move on in between.
  GameScene::endPending();
  GameScene::reportChange();
}
