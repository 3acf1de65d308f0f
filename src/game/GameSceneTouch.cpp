// Turning a finger on the board into a swap request.

#include "board/GameSwap.h"
#include "game/GameScene.h"

namespace {

/// The scale of a candy under the finger, and the drag that asks for a swap, in cells.
constexpr float kPressedScale = 0.9f;
constexpr float kDragCells = 0.5f;

}  // namespace

bool GameScene::takesTouches() { return Flag::FLAG_TOUCH_SWAP_EN && !GameSwap::flag_swap; }

bool GameScene::onTouchBegan(Vec2 location) {
  if (STATE_OF_GAME != STATE_PLAYING) return false;
  posTouchBegan = location;
  if (!takesTouches()) return false;

  Candy* candy = Cube::getCandy(getCube(location));
  if (candy && touchState == TouchState::None) {
    candyStart = candy;
    candy->setScale(kPressedScale * candy->baseScale);
    setSelFrame();
    touchState = TouchState::OnCandy;
  }
  return true;
}

void GameScene::onTouchMoved(Vec2 location) {
  posTouchMoved = location;
  const Vec2 drag = posTouchMoved - posTouchBegan;
  if (STATE_OF_GAME != STATE_PLAYING || !takesTouches() || touchState != TouchState::OnCandy ||
      drag.length() < kDragCells * Flag::Len) {
    return;
  }
  touchState = TouchState::Used;
  candyStart->touchScaleAction();

  // The board may have changed since the finger came down.
  const Cube* start = Candy::getCube(candyStart);
  if (!candyStart->isOnBoard() || !Cube::hasCandy_Extend(start)) return;
  const Direction direction = getDirection(drag);
  const Cube* end = getEndCube(start, direction);
  if (!Cube::isGood(end)) return;

  candyEnd = Cube::getCandy(end);
  if (hasStick(start, end)) {
    bumpPair(direction);
  } else if (candyEnd) {
    GameSwap::flag_swap = true;
    setSelFrame();
  }
}

void GameScene::onTouchEnded(Vec2 /*location*/) {
  setSelFrame();
  if (touchState == TouchState::OnCandy) candyStart->touchScaleAction();
  touchState = TouchState::None;
}

// A touch that the system takes away leaves nothing picked, so that the next touch picks the candy
// under it; a swap that it has already asked for still goes ahead.
void GameScene::onTouchCancelled() {
  if (touchState == TouchState::OnCandy) candyStart->setScale(candyStart->baseScale);
  touchState = TouchState::None;
}

void GameScene::bumpPair(Direction direction) {
  const bool across = direction == Direction::Right || direction == Direction::Left;
  const auto bump = across ? &Candy::doAciton : &Candy::doAcitonVertical;
  const bool positive = direction == Direction::Right || direction == Direction::Down;
  (candyStart.get()->*bump)(positive);
  if (candyEnd) (candyEnd.get()->*bump)(!positive);
}

// A drag exactly on a diagonal counts as horizontal.
GameScene::Direction GameScene::getDirection(Vec2 d) {
  if (std::abs(d.y) > std::abs(d.x)) return d.y > 0 ? Direction::Up : Direction::Down;
  return d.x < 0 ? Direction::Left : Direction::Right;
}

Cube* GameScene::getEndCube(const Cube* cube, Direction direction) {
  switch (direction) {
    case Direction::Right:
      return cube->neighbour(1, 0);
    case Direction::Up:
      return cube->neighbour(0, 1);
    case Direction::Left:
      return cube->neighbour(-1, 0);
    case Direction::Down:
      return cube->neighbour(0, -1);
  }
  return nullptr;
}

void GameScene::setSelFrame() {
  stopSway();
  MatchCount = 0;
  Flag::flag_touch_start = true;
}
