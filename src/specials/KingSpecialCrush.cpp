/*
 * Turns the candies of one colour into specials and sets them off in sequence. After the charge,
 * launchAll sends every particle at once, and each arrival converts its candy and queues it in
 * converted. Once all have arrived, update waits, takes the colour bomb off the board, and then
 * sets off the queue from the front. A shared flag paces that last stage.
 */
#include "specials/KingSpecialCrush.h"

#include "game/GameScene.h"
#include "specials/Boom.h"

namespace {

constexpr int kFramesBeforeKingLeaves = 30;
constexpr float kParticleScale = 0.8f;

}  // namespace

void KingSpecialCrush::make(Node* parent, Candy* king, const Candy* special) {
  KingSpecialCrush* blast = create();
  FLAG_KINGSPECIAL_CRUSH_OVER = false;
  listCrush = getCrushList(king, special);
  blast->specialType = special->candyType;
  blast->start(parent, king, [blast] { blast->launchAll(); });
  // Raised beforehand, so the first special need not wait for the turn cycle.
  Flag::flag_king_special_crush_once = true;
}

CubeList KingSpecialCrush::getCrushList(const Candy* /*king*/, const Candy* special) {
  CubeList cells;
  for (Cube* cube : GameScene::getVisibleCubeList()) {
    const Candy* candy = Cube::registeredCandy(cube);
    if (Cube::showsCandy(cube) && Candy::isNormal(candy) && candy->color == special->color) {
      cells.push_back(cube);
    }
  }
  return cells;
}

void KingSpecialCrush::launchAll() {
  Flag::playSound(SoundId::KingHits);
  // With no particles there is no arrival to set this, and the blast would never end.
  allConverted = listCrush.empty();
  for (int i = 0; const Cube* cube : listCrush) {
    // The index is the candy's place in the list, and it later decides the direction of its line.
    makeKingPartical(kingCube->position(), cube->position(), this, Cube::registeredCandy(cube),
                     i++);
  }
}

void KingSpecialCrush::makeKingPartical(Vec2 from, Vec2 to, KingSpecialCrush* crush, Candy* candy,
                                        int i) {
  // The candy is held by handle and examined again on arrival, because it may have changed during
  // the flight.
  fly(from, to, kParticleScale, [crush = Handle(crush), candy = Handle(candy), to, i] {
    Flag::playSound(SoundId::SpecialMade);
    Boom::makeSpMakingAction(GameScene::layerAnimation_3, to);
    Turn2Special(crush, candy, i);
    // Counted even when nothing was converted; otherwise one lost candy would keep the total short
    // of the list's size for good.
    crush->allConverted = ++crush->arrivals == listCrush.size();
  });
}

void KingSpecialCrush::Turn2Special(KingSpecialCrush* crush, Candy* candy, int i) {
  if (!Candy::isNormal(candy) || !isCandyColor(candy->color)) return;
  // A candy that is already special keeps its type, but still joins the queue below.
  if (candy->isCommon()) {
    // Lines alternate: places 0 and 2 in the list become heng, places 1 and 3 shu.
    const CandyType line = i % 2 == 0 ? TYPE_HENG : TYPE_SHU;
    candy->become(crush->specialType == TYPE_BOMB ? TYPE_BOMB : line);
  }
  candy->addGrownAction();
  crush->converted.emplace_back(candy);
}

void KingSpecialCrush::update(float /*seconds*/) {
  if (GameScene::STATE_OF_GAME != STATE_PLAYING) return;
  if (allConverted && ++tick == kFramesBeforeKingLeaves) {
    king->leaveBoard();
    // Cleared so that the countdown is not entered again.
    allConverted = false;
    detonating = true;
  }
  if (!detonating) return;

  // Lowers the flag as it reads it, so each raising allows one attempt.
  if (std::exchange(Flag::flag_king_special_crush_once, false)) detonateNext();
  // Checked after the attempt, so the blast ends in the same frame as its last special goes off,
  // or at once when nothing was converted.
  if (converted.empty()) {
    FLAG_KINGSPECIAL_CRUSH_OVER = true;
    removeFromParent();
  }
}

void KingSpecialCrush::detonateNext() {
  logDebug("start flag king sp ");
  if (converted.empty()) return;
  // As in the move bonus, one that falls waits at the front until the turn cycle allows it again.
  if (Candy::isOnItsWay(converted.front())) return;
  // A candy that is no longer normal is dropped from the queue without going off.
  if (Candy::isNormal(converted.front())) converted.front()->doCrush3();
  converted.erase(converted.begin());
}
