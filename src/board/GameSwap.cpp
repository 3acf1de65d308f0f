/*
 * Carries a swap from the player's request to its outcome. The update loop takes a pending
 * request, the two candies slide into each other's cells, and once they have landed the pair is
 * resolved: a king with another kind first, then the other pairs of specials, then ordinary
 * groups. A swap that crushes something is decided at once and costs a move in moves mode. One
 * that crushes nothing stays undecided with the board closed to touch; SwapReverse slides the
 * candies back and opens the board again.
 */
#include "board/GameSwap.h"

#include "dialogs/DialogVideo.h"
#include "game/GameScene.h"
#include "specials/HengShuCrush.h"
#include "specials/KingCrush.h"
#include "specials/KingSpecialCrush.h"

namespace {

constexpr float kSwapSeconds = 0.15f;

bool arePair(const Candy* a, const Candy* b, CandyType one, CandyType other) {
  return (a->candyType == one && b->candyType == other) ||
         (a->candyType == other && b->candyType == one);
}

// This is more than a question: when it answers true, the bomb has already been defused.
bool defuseBombWith(Candy* a, Candy* b, CandyType line) {
  if (!arePair(a, b, TYPE_BOMB, line)) return false;
  (a->candyType == TYPE_BOMB ? a : b)->defuse();
  return true;
}

/// Slides the two into each other's cells, registers them there as swapped, and calls back.
void tradePlaces(Candy* a, Candy* b, std::function<void()> landed) {
  Cube* cubeA = Candy::getCube(a);
  Cube* cubeB = Candy::getCube(b);
  const Vec2 offset = cubeB->position() - cubeA->position();
  b->slide(-offset, kSwapSeconds);
  // Only this slide calls back. Both last equally long, so b's arrival is settled here too, and
  // both candies are registered before landed runs, because it looks for groups in the new
  // arrangement.
  a->slide(offset, kSwapSeconds, [a, b = Handle(b), cubeA, cubeB, landed = std::move(landed)] {
    a->arriveOn(cubeB, MOVE_SWAPED);
    b->arriveOn(cubeA, MOVE_SWAPED);
    a->setTag(cubeB->index());
    b->setTag(cubeA->index());
    landed();
  });
}

void count(int& goalCounter, int amount = 1) {
  goalCounter += amount;
  Flag::FLAG_UPDATE_TARGET = true;
}

// The crush check waits for the end of the blast, so that nothing falls under its particles.
void kingWithCommon(Candy* king, Candy* other) {
  KingCrush::make(GameScene::layerAnimation, king, other);
  Flag::FLAG_KING_CRUSH_EN = true;
  count(Flag::FLAG_KING_USER);
}

void kingWithSpecial(Candy* king, Candy* special) {
  count(special->isLine() ? Flag::FLAG_KING_HS_USER : Flag::FLAG_KING_BOMB_USER);
  count(Flag::FLAG_KING_USER);
  KingSpecialCrush::make(GameScene::layerAnimation, king, special);
  Flag::FLAG_KING_AND_SPECIAL = true;
  Flag::FLAG_EN_CHECK_CRUSH = CHECK_NOW;
}

/// Three rows or three columns: the candies on both sides of the line go off as lines too.
void bombWithLine(Candy* line) {
  // The neighbours are collected before the line goes off. For a TYPE_HENG line at y 4 they are
  // the cells at y 5 and y 3; at the board's edge one of them is null and yields no candy.
  const Cube* cube = Candy::getCube(line);
  const CubeList sides = line->candyType == TYPE_HENG
                             ? CubeList{cube->neighbour(0, 1), cube->neighbour(0, -1)}
                             : CubeList{cube->neighbour(-1, 0), cube->neighbour(1, 0)};
  line->doCrush3();
  for (const Cube* side : sides) {
    Candy* candy = Cube::registeredCandy(side);
    if (!candy || candy->isFruit() || candy->isKing()) continue;
    if (Cube::hasMoveable(side)) {
      // The line's crush hits the box, which keeps its candy as it is; its line is cleared all the
      // same, along the candy's own direction when it is a line special itself.
      HengShuCrush::make(GameScene::layerAnimation, candy,
                         candy->isLine() ? candy->candyType : line->candyType);
      continue;
    }
    // A plain candy takes over the line's direction, while a special goes off as what it is.
    if (candy->isCommon()) candy->candyType = line->candyType;
    candy->doCrush3();
  }
}

void lineWithLine(Candy* a, Candy* b) {
  if (a->candyType != b->candyType) {
    count(Flag::FLAG_HS_HS_USER);
  } else {
    // Two lines of the same direction do not count for the goal. Turning b makes the pair clear a
    // row and a column all the same.
    b->candyType = a->candyType == TYPE_HENG ? TYPE_SHU : TYPE_HENG;
  }
  a->doCrush3();
  b->doCrush3();
}

void bombWithBomb(Candy* a, Candy* b) {
  // Only a is crushed, marked as double beforehand; b is defused instead.
  a->doubleBomb = true;
  a->doCrush3();
  b->defuse();
  count(Flag::FLAG_BOMB_BOMB_USER);
}

void kingWithKing(Candy* a, Candy* b) {
  // The pair is played as one bomb: a is marked and given the bomb's type before its crush, and
  // both kings count.
  a->wholeBoardBomb = true;
  a->candyType = TYPE_BOMB;
  a->doCrush3();
  b->defuse();
  b->color = COLOR_RED;
  count(Flag::FLAG_KING_USER, 2);
}

bool crushGroups(Candy* a, Candy* b) {
  // Both calls are made before either answer is used, so a group round a does not keep b's group
  // from being crushed.
  const bool groupOfA = a->makeGroupCrush3();
  const bool groupOfB = b->makeGroupCrush3();
  if (!groupOfA && !groupOfB) return false;
  (groupOfA ? b : a)->leaveIfDelivered();
  return true;
}

/// Answers whether anything was crushed.
bool crushAtOnce(Candy* a, Candy* b) {
  if (GameSwap::Swap_BombHeng(a, b) || GameSwap::Swap_BombShu(a, b)) {
    bombWithLine(a->isLine() ? a : b);
  } else if (GameSwap::Swap_HengShu(a, b)) {
    lineWithLine(a, b);
  } else if (GameSwap::Swap_BombBomb(a, b)) {
    bombWithBomb(a, b);
  } else if (GameSwap::Swap_KingKing(a, b)) {
    kingWithKing(a, b);
  } else {
    return crushGroups(a, b);
  }
  return true;
}

void resolveSwap(Candy* a, Candy* b) {
  const auto [king, other] = a->isKing() ? std::pair{a, b} : std::pair{b, a};
  if (arePair(a, b, TYPE_KING, TYPE_COMMON)) {
    kingWithCommon(king, other);
  } else if (GameSwap::Swap_KingSpecial(a, b)) {
    kingWithSpecial(king, other);
  } else {
    Flag::FLAG_EN_CHECK_CRUSH = CHECK_NOW;
    // When nothing is crushed, no move is spent and isUndecided stays true, though the crush check
    // has been requested all the same.
    Flag::FLAG_SWAPCRSUH_OCCUR = crushAtOnce(a, b);
    if (!Flag::FLAG_SWAPCRSUH_OCCUR) return;
  }

  GameSwap::isUndecided = false;
  GameScene::moveInProgress = true;
  if (Flag::flag_mode_move_or_time == MODE_MOVES) Flag::spend(1);
}

void redrawScoreBar() {
  GameScene::progTimer->setPercentage(Flag::userprog * 100);
  const std::array stars{GameScene::sp_star0, GameScene::sp_star1, GameScene::sp_star2};
  // Stars are only lit here, not put out, and the rate must not exceed the three pictures.
  for (int star = 0; star < Flag::getStarRate(); ++star) stars[star]->setPicture("prog_star0.png");
}

}  // namespace

void GameSwap::make() { GameScene::layerAnimation_2->addChild(create())->scheduleUpdate(); }

void GameSwap::update(float /*seconds*/) {
  // A request waits while the game is paused. The countdown may have closed the board since it.
  if (flag_swap && GameScene::STATE_OF_GAME == STATE_PLAYING) {
    // The request is cleared even when the board turns out to be closed, so it is dropped rather
    // than kept for later.
    flag_swap = false;
    if (Flag::FLAG_TOUCH_SWAP_EN) SwapCandy(GameScene::candyStart, GameScene::candyEnd);
  }
  if (std::exchange(Flag::FLAG_UPDATE_PROG, false)) redrawScoreBar();
  if (std::exchange(DialogVideo::flag_update_over, false)) DialogVideo::decline();
}

void GameSwap::SwapCandy(Candy* a, Candy* b) {
  if (!Candy::isNormal(a) || !Candy::isNormal(b)) return;
  tradePlaces(a, b, [a, b] { resolveSwap(a, b); });
  a->moveState = MOVE_START;
  b->moveState = MOVE_START;
  isUndecided = true;
  Flag::FLAG_TOUCH_SWAP_EN = false;
}

void GameSwap::SwapReverse(Candy* a, Candy* b) {
  isUndecided = false;
  const auto finish = [] {
    Flag::FLAG_TOUCH_SWAP_EN = true;
    Flag::FLAG_SWAP_REVERSE_OCCUR = false;
  };
  // If either candy can no longer be moved, no landing will follow, so the board is opened at
  // once.
  if (!Candy::isNormal(a) || !Candy::isNormal(b)) return finish();
  Flag::FLAG_SWAP_REVERSE_OCCUR = true;
  tradePlaces(a, b, finish);
  Flag::playSound(SoundId::SwapBack);
}

bool GameSwap::Swap_KingSpecial(const Candy* a, const Candy* b) {
  return (a->isKing() && Candy::isSpecialCandy(b)) || (b->isKing() && Candy::isSpecialCandy(a));
}

bool GameSwap::Swap_BombHeng(Candy* a, Candy* b) { return defuseBombWith(a, b, TYPE_HENG); }

bool GameSwap::Swap_BombShu(Candy* a, Candy* b) { return defuseBombWith(a, b, TYPE_SHU); }

bool GameSwap::Swap_HengShu(const Candy* a, const Candy* b) { return a->isLine() && b->isLine(); }

bool GameSwap::Swap_BombBomb(const Candy* a, const Candy* b) {
  return arePair(a, b, TYPE_BOMB, TYPE_BOMB);
}

bool GameSwap::Swap_KingKing(const Candy* a, const Candy* b) { return a->isKing() && b->isKing(); }
