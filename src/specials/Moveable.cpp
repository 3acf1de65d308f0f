/*
 * Keeps the box's presence in its cell: cover writes the marks and the grid entry, and uncover
 * takes them back and calls makeGroupCrush3 on the candy left behind. A jump changes both cells at
 * once, while an effect stands in for the hidden box. A hit keeps the cell covered until a delay
 * has run out.
 */
#include "specials/Moveable.h"

#include <algorithm>

#include "state/Effects.h"

namespace {

constexpr int kBoxTag = 10;
constexpr const char* kBoxFrame = "moveable.png";
/// From the hit until the candy is free.
constexpr float kRemovalSeconds = 0.5f;

bool canBeCovered(const Cube* cell) {
  const Candy* candy = Cube::registeredCandy(cell);
  return Cube::hasCandy(cell) && Candy::isNormal(candy) && !candy->isFruit();
}

}  // namespace

Moveable* Moveable::make(Node* parent, Vec2 position, Candy* under) {
  Moveable* box = create();
  box->setTag(kBoxTag);
  // cover sets downCandy from the cell's registered candy, so the caller's candy has to be
  // assigned after it or it would be overwritten.
  box->cover(box->standOn(parent, position, kBoxFrame));
  box->downCandy = under;
  return box;
}

void Moveable::cover(Cube* cell) {
  savedPosition = cell->position();
  setPosition(savedPosition);
  downCandy = Cube::registeredCandy(cell);
  cell->hasWhat = HAS_MOVEABLE;
  cell->moveableFlag = true;
  cell->isEmpty = false;
  cell->in(GameScene::array_moveable) = this;
}

void Moveable::uncover(Cube* cell) {
  cell->mark(HAS_CANDY);
  cell->moveableFlag = false;
  cell->in(GameScene::array_moveable) = nullptr;
  if (Candy* candy = Cube::registeredCandy(cell)) candy->makeGroupCrush3();
  GameScene::reportChange();
}

bool Moveable::hasJumping() {
  const bool any =
      std::ranges::any_of(getAllMoveAble(), [](const Moveable* box) { return box->isJumping; });
  if (any) Flag::FLAG_TOUCH_SWAP_EN = false;
  return any;
}

bool Moveable::makeAllMove(Vector<Moveable> list) {
  // Jumps take effect on the board one by one, so a later box chooses among the cells as the
  // earlier ones left them.
  Flag::shuffle(list);
  bool jumped = false;
  for (Moveable* box : list) {
    if (!box->isCrushed && box->doJump()) jumped = true;
  }
  return jumped;
}

bool Moveable::doJump() {
  if (isJumping) return false;
  Cube* from = GameScene::getCube(getPosition());
  CubeList candidates = from->neighbours();
  Flag::shuffle(candidates);
  const auto to = std::ranges::find_if(candidates, canBeCovered);
  if (to == candidates.end()) return false;

  doJumpAction(from, *to);
  // From here on getPosition answers with the new cell, so the old one had to be looked up first.
  // Covering before uncovering means that makeGroupCrush3 runs with the box already on its new
  // cell.
  cover(*to);
  uncover(from);
  GameScene::CHECK_TIMES = 1;
  return true;
}

void Moveable::doJumpAction(const Cube* from, const Cube* to) {
  isJumping = true;
  setVisible(false);
  Flag::playSound(SoundId::BoxJumps);
  Flag::FLAG_TOUCH_SWAP_EN = false;
  Node* standIn = playEffect(GameScene::layerAnimation, "zhuya.csb", from->position(), baseScale,
                             [box = Handle(this)] {
                               box->setVisible(true);
                               box->isJumping = false;
                             });
  standIn->run(act::sequence(act::delay(0.16f),
                             act::jumpBy(0.24f, to->position() - from->position(), Flag::Len / 2)));
}

void Moveable::hit(Vec2 position) {
  Moveable* box = getMoveable(position);
  if (box && !box->isJumping && !box->isCrushed) box->doCrush();
}

void Moveable::doCrush() {
  // Set at once, so that during the delay further hits are ignored and makeAllMove skips the box.
  isCrushed = true;
  doFlyCrush();
  setVisible(false);
  GameScene::beginPending();
  run(act::after(kRemovalSeconds, [this] {
    removeFromParent();
    uncover(cube());
    GameScene::endPending();
  }));
}

void Moveable::doFlyCrush() const {
  Flag::playSound(SoundId::BoxFliesOff);
  Sprite* copy = GameScene::layerAnimation_2->addChild(Flag::getSpriteOrBlank(kBoxFrame));
  copy->setPosition(savedPosition);
  copy->setScale(baseScale);

  const float side = savedPosition.x >= Flag::Win_W / 2 ? 1 : -1;
  // With a window 720 wide, a box at (540, 600) has side 1 and way (432, -720), so it ends at
  // (972, -120), beyond the right edge and below zero. The exact middle counts as right.
  const Vec2 way{side * 0.6f * Flag::Win_W, -1.2f * savedPosition.y};
  const float distance = way.length();
  const Vec2 control1 = savedPosition + Vec2{side * distance / 4, distance / 3};
  const Vec2 control2 = control1 + Vec2{side * distance / 6, -distance / 3};
  copy->run(
      act::sequence(act::bezierTo(1, control1, control2, savedPosition + way), act::remove()));
  copy->run(act::forever(act::rotateBy(0.45f, side * 360)));
}
