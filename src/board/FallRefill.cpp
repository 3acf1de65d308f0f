// New candies and fruit from above the board.

#include <algorithm>

#include "board/Fall.h"
#include "game/GameScene.h"

namespace {

/// The tag of a new candy until it lands.
constexpr int kEnteringTag = 1000;

/// A second fruit enters only every so many moves or seconds; rarely on a long level.
constexpr int kFruitPeriod = 3;
constexpr int kLongLevelFruitPeriod = 10;
// A limit of exactly 20 still uses the short period; 21 is the first to use the long one.
constexpr int kLongLevel = 20;

}  // namespace

void Fall::topFall3() {
  for (Cube* top : GameScene::list_TopCube3) {
    if (!Cube::isAvailable3(top) || top->chuanType == CHUAN_OUT || !top->canFallFromTop) continue;

    CubeList cells = getDownNothingCubeList3(top);
    // The cells come top first but the candies lowest first, so the cells are turned round to pair
    // them. With three free cells, the first candy starts one cell above the top and goes to the
    // lowest, and the second starts two above and goes to the middle one: each falls three cells,
    // and their order is kept.
    std::ranges::reverse(cells);
    const CandyList candies = addQueue3(static_cast<int>(cells.size()), top->row);
    for (std::size_t i = 0; i < cells.size(); ++i) candies[i]->moveByForTop3(cells[i]);
  }
}

CubeList Fall::getDownNothingCubeList3(Cube* top) {
  CubeList cells{top};
  while (true) {
    Cube* below = cells.back()->neighbour(0, -1);
    const bool walled = cells.size() > 1 && GameScene::hasStick(cells.back(), below);
    if (!Cube::isAvailable3(below) || below->isBooming || walled) return cells;
    cells.push_back(below);
  }
}

CandyList Fall::addQueue3(int n, int x) {
  CandyList candies;
  Vec2 position = getFirstPoint3(x);
  for (const int color : getRandomColorList(n)) {
    // Only the lowest candy of a queue can be a fruit. getType is called just when one may enter,
    // because it uses up a fruit.
    const bool mayBeFruit =
        candies.empty() && Flag::flag_target_type == TARGET_FRUIT && EnableMakeFruit();
    Candy* candy = Candy::make(GameScene::layerCandy, position, color,
                               mayBeFruit ? getType() : TYPE_COMMON, true);
    candy->setVisible(false);
    candy->setTag(kEnteringTag);
    candy->hiddenUntilBelowTop = true;
    GameScene::list_Candy.emplace_back(candy);
    candies.push_back(candy);
    position.y += Flag::Len;
  }
  return candies;
}

Vec2 Fall::getFirstPoint3(int x) {
  return GameScene::list_TopCube3[x]->position() + Vec2{0, Flag::Len};
}

std::vector<int> Fall::getRandomColorList(int n) {
  std::vector<int> colors;
  // A draw equal to the last colour is thrown away, so more than one colour must be on offer when
  // n is above 1, or the loop would not end.
  while (std::ssize(colors) < n) {
    const int color = Flag::getRandom(Flag::XX_SIZE);
    if (colors.empty() || color != colors.back()) colors.push_back(color);
  }
  return colors;
}

bool Fall::EnableMakeFruit() {
  const auto onBoard = std::ranges::count_if(GameScene::list_Candy,
                                             [](const Candy* candy) { return candy->isFruit(); });
  const int limit = Flag::FLAG_GAME_MOVE_TIME_TARGET;
  const int period = limit > kLongLevel ? kLongLevelFruitPeriod : kFruitPeriod;
  // With a limit of 15 and 9 left, 6 are spent and 6 % 3 is 0, so a second fruit may enter; with 8
  // left it may not. Two on the board rule out a third.
  return onBoard == 0 || (onBoard == 1 && (limit - Flag::FLAG_GAME_MOVE_TIME) % period == 0);
}

CandyType Fall::getType() {
  for (const CandyType fruit : {TYPE_FRUIT0, TYPE_FRUIT1}) {
    int& toCome = Flag::FLAG_FRUIT_LIST_TARGET_ALL[fruit - TYPE_FRUIT0];
    if (toCome > 0) {
      --toCome;
      return fruit;
    }
  }
  return TYPE_COMMON;
}
