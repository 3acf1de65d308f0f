// What happens when one candy is crushed, whoever crushes it.

#include "board/Candy.h"
#include "game/GameScene.h"
#include "game/LableFloat.h"
#include "specials/BombCrush.h"
#include "specials/Boom.h"
#include "specials/Cream.h"
#include "specials/HengShuCrush.h"
#include "specials/Ice.h"
#include "specials/KingCrush.h"
#include "specials/Lock.h"
#include "specials/Moveable.h"
#include "specials/Virus.h"
#include "state/Effects.h"

namespace {

/// By colour.
constexpr std::array<int, kColorCount> crushScoreTable{50, 100, 150, 200, 250};
constexpr int kSpecialScoreFactor = 3;

constexpr std::array<const char*, kColorCount> kCrushEffects{
    "play_effect_yuansuxiaochu_red.csb", "play_effect_yuansuxiaochu_blue.csb",
    "play_effect_yuansuxiaochu_yellow.csb", "play_effect_yuansuxiaochu_purple.csb",
    "play_effect_yuansuxiaochu_green.csb"};

/// How long the plain crush sound stays off after it has played.
constexpr float kCrushSoundGap = 0.25f;

void score(const Cube* cube, int color, int factor) {
  // The bomb that two colour bombs make has no colour, and so no score.
  if (!isCandyColor(color)) return;
  LableFloat::make(GameScene::layerAnimation_2, cube->position(), factor * crushScoreTable[color],
                   color);
}

void hitNeighbours(Vec2 position, void (*hit)(Vec2)) {
  const Cube* cube = GameScene::getCube(position);
  if (!cube) return;
  for (const Cube* neighbour : cube->neighbours()) hit(neighbour->position());
}

}  // namespace

void Candy::doCrush3() {
  if (isFruit() || !isOnBoard()) return;

  Cube* cube = getCube(this);
  const Vec2 where = cube->position();
  const CandyType special = spType;
  // A candy that survives must not leave the special behind at a later crush.
  if (isLocked || isKing()) spType = TYPE_NONE;
  GameScene::MatchCount = 0;
  cube->isBooming = true;

  // Whatever holds or covers the candy takes the hit in its place.
  if (Cube::hasLock(cube)) return BoomLock();
  if (Cube::hasMoveable(cube)) return Moveable::hit(where);

  if (isCommon()) {
    crushPlain(cube);
  } else if (isSpecialCandy(this)) {
    crushSpecial(cube);
  } else if (!activeDetonation && !isCrushed) {
    return setOffKing();
  }

  Flag::flag_en_makefall = true;
  BoomIce(where);
  BoomCream(where);
  BoomVirus(where);
  BoomMoveable(where);
  if (isCandyColor(color)) {
    ++Flag::FLAG_COOKIE_LIST_USER[color];
    Flag::FLAG_UPDATE_TARGET = true;
  }
  makeSpecial3(GameScene::layerCandy, color, where, special);
}

void Candy::crushPlain(Cube* cube) {
  score(cube, color, 1);
  boomAction(cube->position());
  leaveBoard();
  ++GameScene::CrushCount;
}

void Candy::crushSpecial(Cube* cube) {
  Flag::playSound(isLine() ? SoundId::LineBlast : SoundId::BombBlast);
  Flag::flag_bomb_sound_en = false;
  score(cube, color, kSpecialScoreFactor);
  // The driver reads the candy's place and flags, so it is made while the candy is still there.
  if (isLine()) {
    HengShuCrush::make(GameScene::layerAnimation, this);
  } else {
    BombCrush::make(GameScene::layerAnimation, this);
    if (wholeBoardBomb) {
      Boom::makeKingBombPartical(cube->position());
    } else {
      boomAction_Bomb(cube->position(), !doubleBomb);
    }
  }
  leaveBoard();
}

void Candy::arm(int targetColor) {
  activeDetonation = false;
  kingTargetColor = targetColor;
}

void Candy::setOffKing() {
  ++Flag::FLAG_KING_USER;
  Flag::FLAG_UPDATE_TARGET = true;
  isCrushed = true;
  KingCrush::make(GameScene::layerAnimation, this, GameScene::getDemoCandy(kingTargetColor));
  Flag::FLAG_KING_CRUSH_EN = true;
}

Candy* Candy::makeSpecial3(Node* parent, int color, Vec2 position, CandyType candyType) {
  Cube* cube = GameScene::getCube(position);
  // A line of colour bombs is a group, but its members stay where they are.
  if (candyType == TYPE_NONE || !cube || !cube->isEmpty) return nullptr;

  Flag::playSound(SoundId::SpecialMade);
  Candy* candy = place(parent, cube, color, candyType);
  candy->isSpMaking = true;
  Boom::makeGrownAction(candy);
  Boom::makeSpMakingAction(GameScene::layerAnimation_3, position);
  return candy;
}

void Candy::boomAction(Vec2 position) const {
  playEffect(GameScene::layerAnimation, kCrushEffects[isCandyColor(color) ? color : COLOR_RED],
             position, Flag::byPhone(0.85f, 0.7f));
  if (Flag::flag_bomb_sound_en && Flag::flag_booming_sound_en) {
    Flag::playSound(SoundId::Crush);
    Flag::flag_booming_sound_en = false;
  }
  GameScene::layerAnimation->run(
      act::after(kCrushSoundGap, [] { Flag::flag_booming_sound_en = true; }));
}

void Candy::boomAction_Bomb(Vec2 position, bool normalSize) {
  playEffect(GameScene::layerAnimation_2, "play_effect_baozha_3X3.csb", position,
             normalSize ? 1 : 2, [] { Flag::flag_bomb_sound_en = true; });
}

void Candy::BoomLock() {
  if (Lock* lock = Lock::getLock(position())) {
    lock->doCrush();
    isLocked = false;
  }
}

void Candy::BoomIce(Vec2 position) { Ice::hit(position); }
void Candy::BoomCream(Vec2 position) { hitNeighbours(position, Cream::hit); }
void Candy::BoomVirus(Vec2 position) { hitNeighbours(position, Virus::hit); }
void Candy::BoomMoveable(Vec2 position) { hitNeighbours(position, Moveable::hit); }
