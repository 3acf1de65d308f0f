/*
 * Creates candies and carries them through special types, timers, movement and removal. A candy
 * from make is just a sprite that may mark its cell, while place also enters it in list_Candy and
 * array_candy, where the static queries and the board find it. The link back from candy to cell is
 * its position, so a displaced candy may belong to another cell or none. Most delayed effects are
 * flags that update acts on in a later frame, and only while the level is being played.
 */
#include "board/Candy.h"

#include <algorithm>
#include <cstdio>

#include "game/GameScene.h"
#include "specials/Boom.h"
#include "state/LabelNew.h"

namespace {

/// A candy's share of its cell's width.
constexpr float kCandyFill = 0.95f;
constexpr int kFruitZ = 10;
/// Of the timer's frame in the candy, and of the number in that frame.
constexpr int kBombTimerTag = 10;
constexpr float kBombFuseSeconds = 0.5f;

const char* frameSuffix(CandyType type) {
  switch (type) {
    case TYPE_HENG:
      return "a";
    case TYPE_SHU:
      return "b";
    case TYPE_BOMB:
      return "c";
    default:
      return "";
  }
}

}  // namespace

const std::vector<std::string> Candy::bombNumberNames{
    "num_bomb0.png", "num_bomb1.png", "num_bomb2.png", "num_bomb3.png", "num_bomb4.png",
    "num_bomb5.png", "num_bomb6.png", "num_bomb7.png", "num_bomb8.png", "num_bomb9.png"};

Candy* Candy::make(Node* parent, Vec2 position, int color, CandyType candyType, bool noCubeUpdate) {
  Candy* candy = create();
  candy->color = color;
  // Needs the colour for the picture's name and may then replace it. It also has to come before
  // the z-order and the scale, which depend on the type and on the frame's width.
  candy->become(candyType);
  candy->setPosition(position);
  parent->addChild(candy, candy->isFruit() ? kFruitZ : 0);
  // Fits any picture to the cell: with cells of 50, a frame 95 wide is scaled to 0.5. Later
  // animations return to this value.
  candy->baseScale = Flag::Len * kCandyFill / candy->contentSize().width;
  candy->setScale(candy->baseScale);
  candy->scheduleUpdate();

  // A position off the board has no cell and marks nothing. Inside it, a cell that already holds
  // something else keeps its mark.
  if (Cube* cube = noCubeUpdate ? nullptr : GameScene::getCube(position)) {
    if (cube->hasWhat == HAS_NOTHING) cube->hasWhat = HAS_CANDY;
    cube->isEmpty = false;
  }
  return candy;
}

Candy* Candy::place(Node* parent, Cube* cube, int color, CandyType candyType) {
  Candy* candy = make(parent, cube->position(), color, candyType, false);
  GameScene::list_Candy.emplace_back(candy);
  cube->in(GameScene::array_candy) = candy;
  return candy;
}

// The king and the fruits have one picture whatever the colour. Otherwise colour 3 with TYPE_HENG
// gives "candy3a.png", and a common candy of that colour "candy3.png".
std::string Candy::getRes(int color, CandyType candyType) {
  if (candyType == TYPE_KING) return "candyking.png";
  if (candyType == TYPE_FRUIT0) return "fruit0.png";
  if (candyType == TYPE_FRUIT1) return "fruit1.png";
  std::array<char, 32> name{};
  std::snprintf(name.data(), name.size(), "candy%d%s%s", color, frameSuffix(candyType), ".png");
  return name.data();
}

void Candy::become(CandyType type) {
  candyType = type;
  resName = getRes(color, type);
  setFrame(Flag::getFrame(resName));
  if (isFruit()) color = COLOR_FRUIT;
  if (isKing()) {
    color = COLOR_KING;
    Boom::addWaitingAnimaiton(this, "play_effect_same_daiji.csb");
  }
}

// Changes the type alone: picture and colour stay, so the candy looks as before but no longer
// counts as special.
void Candy::defuse() {
  candyType = TYPE_COMMON;
  isDefused = true;
}

Cube* Candy::getCube(const Candy* candy) {
  return candy ? GameScene::getCube(candy->position()) : nullptr;
}

bool Candy::isSpecialCandy(const Candy* candy) {
  return candy && (candy->isLine() || candy->candyType == TYPE_BOMB);
}

bool Candy::isNormal(const Candy* candy) {
  return candy && candy->moveState != MOVE_START && !candy->isCrushed;
}

bool Candy::isOnItsWay(const Candy* candy) {
  return candy && candy->moveState == MOVE_START && !candy->isCrushed && candy->isOnBoard();
}

bool Candy::hasMoving3() {
  return std::ranges::any_of(GameScene::list_Candy,
                             [](const Candy* candy) { return candy->moveState == MOVE_START; });
}

bool Candy::hasSpMaking3() {
  return std::ranges::any_of(GameScene::list_Candy,
                             [](const Candy* candy) { return candy->isSpMaking; });
}

// Clears what a round of falling leaves behind, in the candies and in the cells, so that the next
// round starts from nothing.
void Candy::resetCandyMoveState() {
  for (Candy* candy : GameScene::list_Candy) {
    candy->moveState = MOVE_NORMAL;
    candy->Included = false;
    candy->usedEntrances.reset();
  }
  for (Cube* cube : GameScene::list_Cube) cube->carried = 0;
}

void Candy::removeXX3() {
  // Whoever still holds it must not take it for a candy at rest.
  isCrushed = true;
  removeFromParent();
  std::erase(GameScene::list_Candy, this);
}

// Also frees the cell, which removeXX3 leaves marked as taken. The cell is the one under the
// candy's present position.
void Candy::leaveBoard() {
  if (Cube* cube = getCube(this)) cube->vacate();
  removeXX3();
}

void Candy::setBombTimer(int moves) {
  // Lets a timer be set again; otherwise two frames would share a tag, and the lookup by tag could
  // find the old one.
  removeBombTimer();
  hasBombTimer = true;
  bombTimerCount = moves;
  Sprite* timerFrame = addChild(Flag::getSpriteOrBlank("bomb_timer_frame.png"));
  timerFrame->setPosition(contentSize().centre());
  timerFrame->setTag(kBombTimerTag);
  showBombTimerCount(timerFrame);
}

void Candy::removeBombTimer() {
  hasBombTimer = false;
  if (Node* timerFrame = childWithTag(kBombTimerTag)) timerFrame->removeFromParent();
}

void Candy::showBombTimerCount(Node* timerFrame) const {
  timerFrame->removeAllChildren();
  LabelNew::makeX2(timerFrame, timerFrame->contentSize().at(0.75f, 0.25f), bombTimerCount, 0.8f, 1,
                   bombNumberNames)
      ->setTag(kBombTimerTag);
}

void Candy::stepBombTimer() {
  // Cleared first, so that one tick takes off one move, however many frames pass. From 2 the count
  // shows 1 and returns; the next tick shows 0 and lights the fuse.
  bombTimerTick = false;
  bombTimerCount = std::max(0, bombTimerCount - 1);
  showBombTimerCount(childWithTag(kBombTimerTag));
  if (bombTimerCount > 0) return;

  // Paired with endPending at the end of explodeBombTimer. The fuse runs on the shared layer
  // rather than on the candy, whose removal would otherwise stop it and leave the pair open.
  GameScene::beginPending();
  GameScene::layerAnimation->run(
      act::after(kBombFuseSeconds, [candy = Handle(this)] { candy->explodeBombTimer(); }));
}

// The level is lost even if the candy has gone meanwhile.
void Candy::explodeBombTimer() {
  // A lock or a box lets the candy survive, and an offer may let play go on.
  removeBombTimer();
  // The countdown may have set it falling, and a falling candy has no cell to be crushed in.
  if (isNormal(this)) doCrush3();
  boomAction_Bomb(position(), true);
  flag_bombtimer_zero_occur = true;
  GameScene::reportTimeOver();
  GameScene::endPending();
}

// Both scales are absolute, so repeated touches do not make the candy grow.
void Candy::touchScaleAction() {
  run(act::sequence(act::scaleTo(0.1f, baseScale * 1.1f), act::scaleTo(0.1f, baseScale)));
}

// Between the full size and a fifth more, whatever size a touch's press or bounce has left it at.
void Candy::makeScaleAction() {
  run(act::forever(
          act::sequence(act::scaleTo(0.5f, baseScale * 1.2f), act::scaleTo(0.5f, baseScale))),
      kPulseTag);
}

void Candy::doAciton(bool positive) { bump({Flag::Len / (positive ? 3.0f : -3.0f), 0}); }

// Positive means downwards here, against the axis, whereas in doAciton it means to the right. With
// cells of 60 the push is 20 either way.
void Candy::doAcitonVertical(bool positive) { bump({0, Flag::Len / (positive ? -3.0f : 3.0f)}); }

void Candy::bump(Vec2 offset) {
  // Two bumps together would carry it over the neighbour's cell, where it would be looked up.
  if (isBumping) return;
  isBumping = true;
  run(act::sequence(act::moveBy(0.1f, offset), act::moveBy(0.1f, -offset),
                    act::call([this] { isBumping = false; })),
      kMoveTag);
}

void Candy::slide(Vec2 offset, float seconds, std::function<void()> arrived) {
  engine::Action move = act::moveBy(seconds, offset);
  // An empty callback is left out of the sequence; the move then ends without telling anyone.
  if (arrived) move = act::sequence(std::move(move), act::call(std::move(arrived)));
  run(std::move(move), kMoveTag);
}

void Candy::arriveOn(Cube* cube, CandyMoveState state) {
  // Ends a bump or slide before the candy is put in place, or the rest of the move would carry it
  // off again. The stopped sequence never reaches its closing call, so isBumping has to be cleared
  // here, or later bumps would be refused.
  stopActions(kMoveTag);
  isSpringing = false;
  isBumping = false;
  // Sets the exact centre, since lookups go by position. The cell it came from is not touched
  // here.
  setPosition(cube->position());
  cube->mark(HAS_CANDY);
  cube->in(GameScene::array_candy) = this;
  moveState = state;
}

void Candy::addGrownAction() {
  setScale(kSeedScale);
  run(act::scaleTo(kGrowSeconds, baseScale));
}

void Candy::makeDelayAction(float t) {
  // The position is read when the delay ends, so the effect appears where the candy is by then.
  run(act::after(t, [this] {
    Flag::playSound(SoundId::SpecialMade);
    Boom::makeSpMakingAction(GameScene::layerAnimation_3, position());
  }));
}

void Candy::update(float /*seconds*/) {
  if (GameScene::STATE_OF_GAME != STATE_PLAYING) return;

  if (hasBombTimer && bombTimerTick) stepBombTimer();
  // A pulse stopped midway leaves the candy up to a fifth too large, hence the reset. Without a
  // running pulse the scale is left alone, as another action may be changing it.
  if (std::exchange(stopPulse, false) && stopActions(kPulseTag)) setScale(baseScale);
  if (hiddenUntilBelowTop && !isVisible()) {
    const Cube* top = GameScene::list_TopCube3[destination->row];
    // Appears a third of a cell above the top cell's centre: with cells of 60 and a centre at 500,
    // from 520 downwards.
    setVisible(position().y <= top->position().y + Flag::Len / 3);
  }
  // Vanishes a quarter of a cell below the centre of chuanInCube. Clearing the flag makes this
  // happen once, so the candy can be shown again afterwards.
  if (hideAtChuanIn && position().y <= chuanInCube->position().y - Flag::Len / 4) {
    setVisible(false);
    hideAtChuanIn = false;
  }
  // One moving candy is enough to withdraw this permission for swaps.
  if (moveState == MOVE_START) Flag::FLAG_TOUCH_SWAP_EN = false;
}
