// A candy's falls and landings. Fall decides where it goes.

#include "board/Candy.h"
#include "board/Fall.h"
#include "game/GameScene.h"
#include "specials/Boom.h"
#include "specials/KingCrush.h"

namespace {

constexpr float kPortalSeconds = 0.1f;
constexpr float kBounceSeconds = 0.1f;
/// How long a landed candy waits for one of its colour that is about to land on it.
constexpr float kLandingWaitSeconds = 0.1f;

/// The time of a fall; one that would take less than `threshold` takes `shortest`.
float fallSeconds(Vec2 offset, float perCell, float threshold, float shortest) {
  const float seconds = perCell * offset.length() / Flag::Len;
  return seconds < threshold ? shortest : seconds;
}

}  // namespace

bool Candy::isDialogFallPossible() const {
  const Cube* cube = getCube(this);
  return cube && !Cube::hasChuan_In(cube) &&
         (Fall::canSlide(cube, Fall::kLeft) || Fall::canSlide(cube, Fall::kRight));
}

// Measured between the cells, because a bounce may still be running and adds to the fall.
Vec2 Candy::setOff(Cube* target) {
  Cube* from = getCube(this);
  from->vacate();
  headFor(target);
  return target->position() - from->position();
}

void Candy::headFor(Cube* target) {
  moveState = MOVE_START;
  destination = target;
  // Reserved from the moment a candy sets off, so that two never fall into one cell.
  target->isEmpty = false;
}

void Candy::moveByForStraight3(Cube* target) {
  for (int y = getCube(this)->col - 1; y > target->col; --y) {
    passedCubes.push_back(GameScene::getCube(target->row, y));
    passedCubes.back()->notPassed = false;
  }
  const Vec2 offset = setOff(target);
  slide(offset, fallSeconds(offset, 0.17f * 0.7f, 0.2f, 0.22f), [this] { CallBack_Straight3(); });
}

void Candy::moveByForDiagonal3(Cube* target) {
  const Vec2 offset = setOff(target);
  slide(offset, fallSeconds(offset, 0.1f * 0.5f, 0.1f, 0.18f), [this] { CallBack_Diagonal3(); });
}

void Candy::moveByForTrans3(Cube* exit) {
  Flag::playSound(SoundId::Portal);
  hideAtChuanIn = true;
  chuanInCube = getCube(this);
  chuanOutCube = exit;
  usedEntrances.set(chuanInCube->index());
  ++chuanInCube->carried;
  setOff(exit);
  slide({0, -Flag::Len}, kPortalSeconds, [this] { CallBack_Trans3_In(); });
}

void Candy::moveByForTop3(Cube* target) {
  headFor(target);
  const Vec2 offset = target->position() - position();
  slide(offset, fallSeconds(offset, 0.18f * 0.7f, 0.2f, 0.2f), [this] { CallBack_Top3(); });
}

void Candy::CallBack_Straight3() {
  for (Cube* cube : passedCubes) cube->notPassed = true;
  passedCubes.clear();
  setTag(destination->index());
  land();
}

void Candy::CallBack_Top3() {
  setVisible(true);
  hiddenUntilBelowTop = false;
  setTag(destination->index());
  land();
}

void Candy::CallBack_Trans3_In() {
  hideAtChuanIn = false;
  setPosition(chuanOutCube->position() + Vec2{0, Flag::Len});
  slide({0, -Flag::Len}, kPortalSeconds, [this] { CallBack_Trans3_Out(); });
}

void Candy::CallBack_Trans3_Out() {
  setVisible(true);
  Flag::playSound(SoundId::Portal);
  land();
}

// A slide neither waits nor bounces.
void Candy::CallBack_Diagonal3() {
  arriveOn(destination, MOVE_END);
  if (!moveOn() && !makeGroupCrush3()) moveState = MOVE_NORMAL;
}

bool Candy::moveOn() {
  // It stops where it was sent, or it might slip into a cell that a colour bomb's particle aims at.
  if (KingCrush::holdsFall()) return leaveIfDelivered();
  return leaveIfDelivered() || (Cube::isEntrance(destination) && Fall::One_tranFall3(this)) ||
         Fall::One_StrFall3(this) || Fall::One_diagFall3(this);
}

void Candy::land() {
  arriveOn(destination, MOVE_END);
  if (moveOn()) return;

  if (!CrushCheckAfterFall()) {
    waitingCrushCheck = true;
    run(act::after(kLandingWaitSeconds, [this] {
      makeGroupCrush3();
      waitingCrushCheck = false;
    }));
  } else if (!makeGroupCrush3()) {
    doSringAction();
  }
}

bool Candy::CrushCheckAfterFall() const {
  const Cube* cube = getCube(this);
  const auto showsMyColor = [this](const Cube* other) {
    return Cube::showsCandy(other) && Cube::registeredCandy(other)->color == color;
  };
  if (!showsMyColor(cube->neighbour(0, -1)) || !showsMyColor(cube->neighbour(0, -2))) return true;

  const Cube* above = cube->neighbour(0, 1);
  if (!Cube::isGood(above) || Cube::registeredCandy(above)) return true;
  const Candy* coming = Cube::getCandy(above);
  return !coming || coming->moveState != MOVE_START || coming->color != color;
}

void Candy::doSringAction() {
  const Vec2 height{0, Flag::byPhone(5, 3)};
  isSpringing = true;
  run(act::sequence(act::moveBy(kBounceSeconds, height), act::moveBy(kBounceSeconds, -height),
                    act::call([this] {
                      // It may have begun to fall again meanwhile.
                      if (moveState != MOVE_START) moveState = MOVE_NORMAL;
                      isSpringing = false;
                    })),
      kMoveTag);
}

bool Candy::leaveIfDelivered() {
  if (!isFruit() || !getCube(this)->isFruitExit) return false;
  runFruitAction(Flag::p_FruitEnd);
  return true;
}

void Candy::runFruitAction(Vec2 target) {
  Cube* cube = getCube(this);
  const float distance = (target - position()).length();
  const float side = Fall::isLeftHalf(cube) ? -1 : 1;
  const Vec2 control1 = (position() + target) / 2 + Vec2{side, -1} * (distance / 4);
  const Vec2 control2 = control1 + Vec2{0, distance / 2};
  const float seconds = Flag::Win_H / 2 > distance ? 0.2f : 0.5f;

  cube->isBooming = true;
  // Marked bare as well as free: a blast hits the ice only of a cell that holds nothing.
  leaveBoard();

  GameScene::beginPending();
  Candy* copy = make(GameScene::layerAnimation_2, position(), COLOR_FRUIT, candyType, true);
  const auto arrived = [target, kind = candyType - TYPE_FRUIT0] {
    ++Flag::FLAG_FRUIT_LIST_USER[kind];
    Flag::FLAG_UPDATE_TARGET = true;
    Flag::playSound(SoundId::FruitArrives);
    Boom::makeStarPartical(target);
    GameScene::endPending();
  };
  copy->run(act::sequence(act::bezierTo(seconds, control1, control2, target), act::call(arrived),
                          act::remove()));
}
