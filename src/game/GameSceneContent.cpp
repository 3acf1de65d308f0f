// Building a level: obstacles, the gift, the goals, portals, bomb timers and fruit exits.

#include <algorithm>

#include "dialogs/DialogGift.h"
#include "game/GameScene.h"
#include "game/LableForBrick.h"
#include "game/LableForCandy.h"
#include "game/LableForCream.h"
#include "game/LableForFruit.h"
#include "game/LableForKing.h"
#include "game/LableForScore.h"
#include "specials/Chuan.h"
#include "specials/Cream.h"
#include "specials/Ice.h"
#include "specials/Lock.h"
#include "specials/Moveable.h"
#include "specials/Virus.h"
#include "specials/VirusShooter.h"

namespace {

// Multiplied by the number of candies on the opening board: 60 candies ask for 12000 points.
constexpr int kScorePerCandy = 200;
/// The first levels of chapter 1 ask for less.
constexpr int kEasyScoreLevels = 10;
constexpr int kEasyScore = 1000;
/// The gift's specials flash just as the goal plate has gone.
constexpr float kGiftFlashSeconds = 1.56f;

// An empty list, or one of zeros, asks for nothing.
bool asksForAny(const std::vector<int>& targets) {
  return std::ranges::any_of(targets, [](int target) { return target > 0; });
}

}  // namespace

// Goes through the codes in rising order, so a cell listed under two codes is offered to
// makeBarrierNew twice, the lower code first. In the last chapter the loop ends at
// BARRIER_UNUSED2, a code that builds nothing.
void GameScene::setBarrier() {
  const int lastCode = GAME_CHARPTER == kChapterCount ? BARRIER_UNUSED2 : BARRIER_VIRUS_SHOOTER;
  for (int code = 0; code <= lastCode; ++code) {
    std::vector<int> cells = Config::getDataBarrier(GAME_LEVEL, code);
    Flag::removeSame(cells);
    Flag::print(cells, "barrier " + Flag::int_string(code));
    for (const int cell : cells) {
      if (cell != kNoCell) makeBarrierNew(layerBarrier, cell, static_cast<BarrierType>(code));
    }
  }
}

// Once Cube::hasBarrier holds for a cell, later codes for it are dropped here. Cream, viruses and
// shooters take the candy's place, while ice, locks and moveables leave the candy where it is.
void GameScene::makeBarrierNew(Node* node, int cell, BarrierType code) {
  const Cube* cube = getCube(cell);
  if (!Cube::isGood(cube) || Cube::hasBarrier(cube)) return;
  const Vec2 position = cube->position();
  // Read before the switch makes any ice, so it tells only of ice from an earlier entry.
  const bool iced = cube->in(array_ice) != nullptr;

  switch (code) {
    case BARRIER_ICE_XIA:
    case BARRIER_ICE_SHANG:
      (code == BARRIER_ICE_XIA ? Ice_Xia::make : Ice_Shang::make)(layerIce, position);
      // A cell counts once, even when it is listed under both layers.
      if (!iced) ++Flag::FLAG_BRICK_TARGET;
      break;
    case BARRIER_LOCK:
      Lock::make(layerLock, position);
      break;
    case BARRIER_CREAM1:
    case BARRIER_CREAM2:
    case BARRIER_CREAM3:
    case BARRIER_CREAM4:
    case BARRIER_CREAM5:
      removeCandy(cube);
      // BARRIER_CREAM1 passes 1 and BARRIER_CREAM3 passes 3, which holds only while the five codes
      // are consecutive.
      Cream::makeLayer(1 + code - BARRIER_CREAM1, node, position);
      break;
    case BARRIER_VIRUS:
      removeCandy(cube);
      Virus::make(node, position);
      break;
    case BARRIER_MOVEABLE:
      Moveable::make(layerMoveable, position, getCandy(position));
      break;
    case BARRIER_VIRUS_SHOOTER:
      // Ice under a shooter could never be cleared.
      if (iced) break;
      removeCandy(cube);
      VirusShooter::make(node, position);
      break;
    case BARRIER_UNUSED1:
    case BARRIER_UNUSED2:
      break;
  }
}

// Turns the first matching candies in list order into specials. The count lives in DialogGift and
// goes down with each one: with 2 to give and five matches, the first two change; with 3 to give
// and one match, type_num stays at 2.
void GameScene::giveGift() {
  for (Candy* candy : list_Candy) {
    if (DialogGift::type_num <= 0) return;
    if (candy->isLocked || candy->color != DialogGift::type_color) continue;
    --DialogGift::type_num;
    candy->become(DialogGift::candyType());
    candy->makeDelayAction(kGiftFlashSeconds);
  }
}

// Replaces the score target that setLevelData read from the level data. It counts list_Candy, so
// it has to run after the opening board is filled.
void GameScene::setScoreGoal() {
  const bool easy = GAME_CHARPTER == 1 && GAME_LEVEL <= kEasyScoreLevels;
  Flag::FLAG_SCORE_TARGET =
      easy ? kEasyScore : kScorePerCandy * static_cast<int>(list_Candy.size());
}

// The order of the tests is the priority: a level with both ice and colour goals gets
// TARGET_BRICK. The ice is counted by makeBarrierNew, so the obstacles have to stand before this
// is asked.
TargetType GameScene::getTargetType() {
  if (Flag::FLAG_BRICK_TARGET > 0) return TARGET_BRICK;
  if (asksForAny(Flag::FLAG_COOKIE_LIST_TARGET)) return TARGET_CANDY;
  if (asksForAny(Flag::FLAG_FRUIT_LIST_TARGET)) return TARGET_FRUIT;
  if (Flag::FLAG_SNOW_TARGET > 0) return TARGET_CREAM;
  if (Flag::FLAG_KING_TARGET > 0) return TARGET_KING;
  return TARGET_SCORE;
}

void GameScene::makeGoalPanel() {
  const Size title = spTitleTop->contentSize();
  // Shares of the title picture: at 480 by 128 the plate is 182 by 44.
  size_target = {title.width * 182 / 480, title.height * 44 / 128};
  const Vec2 position = titlePoint(250.0f / 480, 0.41f);
  Flag::p_FruitEnd = position;

  Flag::flag_target_type = getTargetType();
  switch (Flag::flag_target_type) {
    case TARGET_BRICK:
      LableForBrick::make(layerBg, position, size_target);
      break;
    case TARGET_CANDY:
      LableForCandy::make(layerBg, position, size_target);
      break;
    case TARGET_FRUIT:
      LableForFruit::make(layerBg, position, size_target);
      break;
    case TARGET_CREAM:
      LableForCream::make(layerBg, position, size_target);
      break;
    case TARGET_KING:
      LableForKing::make(layerBg, position, size_target);
      break;
    case TARGET_SCORE:
      LableForScore::make(layerBg, position, size_target);
      break;
  }
}

void GameScene::markSpawnCells() {
  for (int x = 0; x < kBoardSide; ++x) {
    *columnLists[x] = getCubeListByRow(x, true);
    const CubeList column = getCubeListByRow_Easy(x, true);
    // A column without cells has no top, and its entry in list_TopCube3 is left as it was.
    if (column.empty()) continue;
    list_TopCube3[x] = column.front();
    column.front()->isTopCube = true;
  }
  Flag::list_entry_dis = Config::getDisTopList(GAME_CHARPTER, GAME_LEVEL);
  for (const int cell : Flag::list_entry_dis) {
    if (Cube* cube = getCube(cell)) cube->canFallFromTop = false;
  }
}

// Each pair holds the entrance cell in x and the exit cell in y. The first pass links exits back
// to their entrances, the second links entrances on to their exits and overwrites where a cell is
// both. With the pairs (5, 20) and (20, 40), cell 20 first points to 5 and in the end to 40, while
// 40 still points back to 20.
void GameScene::makePortals() {
  Flag::list_chuan = Config::getChuanList(GAME_CHARPTER, GAME_LEVEL);
  for (const Vec2 pair : Flag::list_chuan) {
    Cube* entrance = getCube(static_cast<int>(pair.x));
    Cube* exit = getCube(static_cast<int>(pair.y));
    if (!entrance || !exit) continue;
    Chuan::make(layerBottom, entrance, CHUAN_IN);
    Chuan::make(layerAnimation, exit, CHUAN_OUT);
    exit->linkedCubeIndex = Cube::getCubeIndex(entrance, array_cube);
  }
  // A cell that is the exit of one portal and the entrance of the next sends its candies on,
  // whichever of the two pairs comes first.
  for (const Vec2 pair : Flag::list_chuan) {
    Cube* entrance = getCube(static_cast<int>(pair.x));
    Cube* exit = getCube(static_cast<int>(pair.y));
    if (entrance && exit) entrance->linkedCubeIndex = Cube::getCubeIndex(exit, array_cube);
  }
}

// x is the cell and y the count. A cell without a registered candy is passed over, so the board
// has to be filled first.
void GameScene::setBombTimers() {
  for (const Vec2 timer : Config::getBombTimerList(GAME_CHARPTER, GAME_LEVEL)) {
    Candy* candy = Cube::registeredCandy(getCube(static_cast<int>(timer.x)));
    if (candy) candy->setBombTimer(static_cast<int>(timer.y));
  }
}

void GameScene::markFruitExits() {
  for (const int cell : Config::getFruitXXXList(GAME_CHARPTER, GAME_LEVEL)) {
    Cube* cube = getCube(cell);
    if (!cube) continue;
    cube->isFruitExit = true;
    Sprite* arrow = layerAnimation->addChild(Flag::getSpriteOrBlank("arrow.png"));
    arrow->setAnchor({0.5f, 1});
    // The arrow hangs from its top middle, 0.45 of a cell below the centre and so just inside the
    // lower edge at 0.5.
    arrow->setPosition(cube->position() - Vec2{0, Flag::Len * 0.45f});
    arrow->setScale(Flag::byPhone(0.4f, 0.3f));
  }
}
