/*
 * Compares the game's grids, cell marks and sprites with one another and returns the first
 * contradiction as text, or nothing. Each group of conditions is a list of rules, each with the
 * message to give when it fails, and `firstBroken` picks from it. A resting board is checked cell
 * by cell first, then by totals over the whole board, then for lines left standing. Nothing here
 * changes the game, but the checks read its global state, so they only make sense at the moments
 * their callers choose.
 */
#include "autoplay/BoardRules.h"

#include <algorithm>
#include <initializer_list>

#include "autoplay/Swaps.h"
#include "game/GameScene.h"
#include "specials/Cream.h"
#include "specials/Ice.h"
#include "specials/Lock.h"
#include "specials/MoveBonus.h"
#include "specials/Moveable.h"
#include "specials/Virus.h"
#include "specials/VirusShooter.h"

namespace autoplay {
namespace {

// Half a point of distance and a hundredth of the size are allowed for, so rounding in positions
// and scales breaks no rule.
constexpr float kPointsOff = 0.5f;
constexpr float kScaleOff = 0.01f;
/// The sizes of a candy under the finger and at the height of the hint's pulse.
constexpr float kPressedScale = 0.9f;
constexpr float kPulseScale = 1.2f;

struct Rule {
  bool holds;
  const char* otherwise;
};

// Rules are searched in the order written, so the first message wins. The whole list is computed
// before the call, even when an early rule fails; a condition that follows a pointer must
// therefore guard against null itself, as in `!has.box || has.box->downCandy == has.candy`.
Breach firstBroken(std::initializer_list<Rule> rules) {
  const auto broken = std::ranges::find(rules, false, &Rule::holds);
  return broken == rules.end() ? Breach() : broken->otherwise;
}

// The positions are compared as they stand, so both nodes must be placed in the same coordinates.
bool isOn(const Node* node, const Cube* cube) {
  return (node->position() - cube->position()).length() <= kPointsOff;
}

// An absent obstacle passes, which lets `checkMarks` ask about all kinds without looking first.
bool showsOn(const Node* node, const Cube* cube) {
  return !node || (node->isOnStage() && node->isVisible() && isOn(node, cube));
}

/// What the grids hold for one cell.
struct Contents {
  explicit Contents(const Cube* cube)
      : candy(cube->in(GameScene::array_candy)),
        ice(cube->in(GameScene::array_ice)),
        cream(cube->in(GameScene::array_cream)),
        lock(cube->in(GameScene::array_lock)),
        virus(cube->in(GameScene::array_virus)),
        shooter(cube->in(GameScene::array_virus_shooter)),
        box(cube->in(GameScene::array_moveable)) {}

  // Each pointer counts as 0 or 1. Ice is left out, so it may share a cell with an obstacle or a
  // candy without breaking the rule of one.
  int obstacleCount() const { return !!cream + !!lock + !!virus + !!shooter + !!box; }

  // An obstacle outranks the candy it covers: a locked candy gives HAS_LOCK, not HAS_CANDY. Ice
  // alone gives HAS_NOTHING, so such a cell must be marked empty.
  CubeHas mark() const {
    if (cream) return HAS_CREAM;
    if (lock) return HAS_LOCK;
    if (virus) return HAS_VIRUS;
    if (shooter) return HAS_VIRUS_SHOOTER;
    if (box) return HAS_MOVEABLE;
    return candy ? HAS_CANDY : HAS_NOTHING;
  }

  const Candy* candy;
  const Ice* ice;
  const Cream* cream;
  const Lock* lock;
  const Virus* virus;
  const VirusShooter* shooter;
  const Moveable* box;
};

/// A portal shows its role, or the obstacle that stands on it.
bool isMarked(const Cube* cube, const Contents& has) {
  if (cube->chuanType == CHUAN_NONE) return cube->hasWhat == has.mark();
  // The sum needs the portal marks to be numbered in the same order as the portal types: a type
  // one above CHUAN_IN expects the mark HAS_CHUAN_IN + 1.
  return cube->hasWhat == HAS_CHUAN_IN + (cube->chuanType - CHUAN_IN) ||
         (has.obstacleCount() > 0 && cube->hasWhat == has.mark());
}

Breach checkMarks(const Cube* cube, const Contents& has) {
  // Locks and boxes need a candy beneath them, while the other obstacles exclude one. Cream
  // together with a candy has one obstacle and is not covered, so it passes the second and third
  // rules and breaks the fourth.
  const bool covered = has.lock || has.box;
  return firstBroken({
      {isMarked(cube, has), "its mark does not say what stands on it"},
      {has.obstacleCount() <= 1, "two obstacles stand on it"},
      {!covered || has.candy, "its lock or box covers nothing"},
      {covered || !has.candy || has.obstacleCount() == 0, "a candy shares it with an obstacle"},
      {cube->isEmpty == (has.mark() == HAS_NOTHING),
       "it is reserved while bare, or free while not"},
      {cube->creamFlag == !!has.cream, "its cream flag is wrong"},
      {cube->virusFlag == (has.virus || has.shooter), "its virus flag is wrong"},
      {cube->moveableFlag == !!has.box, "its box flag is wrong"},
      {!has.box || has.box->downCandy == has.candy, "its box holds another candy"},
      {!has.box || !Cube::getCandy(cube), "the candy under its box can be dragged"},
      {!cube->isBooming && !cube->isSpBooming, "it is still booming"},
      {cube->notPassed, "a fall is still passing through it"},
      {showsOn(has.ice, cube) && showsOn(has.cream, cube) && showsOn(has.lock, cube) &&
           showsOn(has.virus, cube) && showsOn(has.shooter, cube) && showsOn(has.box, cube),
       "its obstacle does not show on it"},
  });
}

// The size is relative to the candy's own base scale. A still candy must lie between 0.99 and
// 1.01, a still one under the finger between 0.89 and 1.01, and an animated one between 0.89 and
// 1.21.
bool hasFullSize(const Candy* candy) {
  const float size = candy->scale() / candy->baseScale;
  const bool animated = candy->hasActions();
  const bool pressed = candy == GameScene::candyStart;
  return size > (animated || pressed ? kPressedScale : 1) - kScaleOff &&
         size < (animated ? kPulseScale : 1) + kScaleOff;
}

// The candy must not be null. While it has actions its distance from the centre is not measured;
// it is enough that `getCube` still assigns it to this cell.
Breach checkCandy(const Candy* candy, const Cube* cube, bool underLock) {
  // A bump against a wall leaves the board at rest.
  const bool placed = candy->hasActions() ? Candy::getCube(candy) == cube : isOn(candy, cube);
  return firstBroken({
      {std::ranges::count(GameScene::list_Candy, candy, &Handle<Candy>::get) == 1,
       "its candy is not listed once"},
      {candy->isOnStage() && candy->isVisible(), "its candy does not show"},
      {placed, "its candy is off its centre"},
      {hasFullSize(candy), "its candy is not at full size"},
      {candy->resName == Candy::getRes(candy->color, candy->candyType),
       "its candy does not look like what it is"},
      {!candy->isKing() || candy->color == COLOR_KING, "its colour bomb has a colour"},
      {candy->isLocked == underLock, "its candy and its lock disagree"},
      {Candy::isNormal(candy), "its candy is moving or crushed"},
      {!candy->Included && candy->spType == TYPE_NONE, "its candy is still grouped"},
      {!candy->isSpMaking && !candy->isSpringing && !candy->waitingCrushCheck,
       "its candy is still busy"},
  });
}

// Counts the filled places of a grid, column by column; a null place is an empty one.
template <class T>
std::size_t countOf(const Grid<T>& grid) {
  std::size_t count = 0;
  for (const auto& column : grid) count += column.size() - std::ranges::count(column, nullptr);
  return count;
}

// The checks by cell start from the grids and miss a sprite that no cell holds. Totals find it:
// with 60 candies in the grid and 61 children in the candy layer, one is a stray.
Breach checkForStrays() {
  const auto shown = [](const Node* layer) { return layer->children().size(); };
  // A virus that has died may still be fading.
  const std::size_t barriers = std::ranges::count_if(
      GameScene::layerBarrier->children(), [](const Node* node) { return !node->hasActions(); });
  // Cream, viruses and shooters share one layer, so their three grids are added up before the
  // comparison.
  return firstBroken({
      {GameScene::list_Candy.size() == countOf(GameScene::array_candy), "a candy is in no cell"},
      {shown(GameScene::layerCandy) == GameScene::list_Candy.size(), "a stray candy shows"},
      {shown(GameScene::layerIce) == countOf(GameScene::array_ice), "stray ice shows"},
      {shown(GameScene::layerLock) == countOf(GameScene::array_lock), "a stray lock shows"},
      {shown(GameScene::layerMoveable) == countOf(GameScene::array_moveable), "a stray box shows"},
      {barriers == countOf(GameScene::array_cream) + countOf(GameScene::array_virus) +
                       countOf(GameScene::array_virus_shooter),
       "a stray cream or virus shows"},
      {GameScene::list_CommonCrush.empty(), "candies are still queued to be crushed"},
  });
}

/// What the turn waits for, and so must never be seen by a board that is open to touches.
Breach checkForBusyObstacles() {
  for (const Cube* cube : GameScene::getVisibleCubeList()) {
    const Virus* virus = cube->in(GameScene::array_virus);
    const Moveable* box = cube->in(GameScene::array_moveable);
    const Breach breach = firstBroken({
        {!virus || !virus->isSpawning(), "its virus is still being born"},
        {!box || !box->isInTheAir(), "its box is still jumping"},
    });
    if (breach) return "cell " + std::to_string(cube->index()) + ": " + *breach;
  }
  return std::nullopt;
}

/// A line goes off as it forms, and a new deal makes none, so a board at rest shows none.
Breach checkForLines() {
  // The view leaves out what a box hides, so a boxed candy takes no part in a line here.
  const BoardView view = lookAtBoard();
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!linesThrough(view, cell).cells.empty()) {
      return "cell " + std::to_string(cell) + ": it stands in a line of three";
    }
  }
  return std::nullopt;
}

}  // namespace

// The first breach ends the check, and a breach in a cell is prefixed with the cell's index. Bare
// cells skip `checkCandy`, which follows its pointer at once. Obstacles still in motion are looked
// for first, because they would also upset the later rules on marks and places.
Breach checkRestingBoard() {
  if (Breach breach = checkForBusyObstacles()) return breach;
  for (const Cube* cube : GameScene::getVisibleCubeList()) {
    const Contents has(cube);
    Breach breach = checkMarks(cube, has);
    if (!breach && has.candy) breach = checkCandy(has.candy, cube, has.lock);
    if (breach) return "cell " + std::to_string(cube->index()) + ": " + *breach;
  }
  if (Breach breach = checkForStrays()) return breach;
  return checkForLines();
}

Breach checkMoveBonus(const Vector<Candy>& boxed) {
  // The rule applies only at a win whose bonus ran at least once and turned no latecomer away;
  // otherwise there is nothing to check.
  if (!GameScene::dialogWin || MoveBonus::TIMES == 0 || MoveBonus::hasTurnedLatecomersAway()) {
    return std::nullopt;
  }
  for (const Cube* cube : GameScene::getVisibleCubeList()) {
    const Candy* candy = cube->in(GameScene::array_candy);
    // Boxed candies are matched by identity, so another special of the same kind and colour still
    // counts as left over.
    if (Candy::isSpecialCandy(candy) && std::ranges::find(boxed, candy) == boxed.end()) {
      return "cell " + std::to_string(cube->index()) +
             ": the move bonus has left a special on the board";
    }
  }
  return std::nullopt;
}

}  // namespace autoplay
