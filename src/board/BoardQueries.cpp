// The lookups of GameScene by which everything else finds a cell or a candy.

#include <algorithm>

#include "game/GameScene.h"

namespace {

// Cells count from 0, so this can never be mistaken for a real one.
constexpr Vec2 kOffBoard{-10, -10};

}  // namespace

Cube* GameScene::getCube(int index) {
  return index >= 0 && index < std::ssize(list_Cube) ? list_Cube[index].get() : nullptr;
}

Cube* GameScene::getCube(Vec2 position) {
  const Vec2 cell = getRowColByPosition(position);
  return getCube(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

// The bounds are checked before the division because truncation goes towards zero: a point half a
// cell left of the board would otherwise land in column 0. With cells of 50, a point 120 right of
// and 60 above the corner gives {2, 1}.
Vec2 GameScene::getRowColByPosition(Vec2 position) {
  const float side = kBoardSide * Flag::Len;
  if (!engine::Rect{P_Zero, {side, side}}.contains(position)) return kOffBoard;
  const Vec2 cells = (position - P_Zero) / Flag::Len;
  return {std::trunc(cells.x), std::trunc(cells.y)};
}

// Despite the name, this collects a column: x stays fixed while the height runs. Missing cells are
// skipped, so an entry's index need not be its height.
CubeList GameScene::getCubeListByRow_all(int x, bool topFirst) {
  CubeList column;
  for (int i = 0; i < kBoardSide; ++i) {
    if (Cube* cube = getCube(x, topFirst ? kBoardSide - 1 - i : i)) column.push_back(cube);
  }
  return column;
}

CubeList GameScene::getCubeListByRow(int x, bool topFirst) {
  CubeList column = getCubeListByRow_all(x, topFirst);
  std::erase_if(column, std::not_fn(Cube::isGood));
  return column;
}

// The stored lists run from the top down. The copy is what gets reversed, so the shared list keeps
// its order.
CubeList GameScene::getCubeListByRow_Easy(int x, bool topFirst) {
  if (x < 0 || x >= kBoardSide) return {};
  CubeList column = *columnLists[x];
  if (!topFirst) std::ranges::reverse(column);
  return column;
}

// Walks down until the next cell is unavailable, booming or cut off by a stick. From height 5,
// with 4 and 3 free and 2 blocked, it returns height 3. Null means that not even one step is
// possible.
Cube* GameScene::getDownEndCube_plus(const Cube* cube) {
  Cube* lowest = nullptr;
  while (cube) {
    Cube* below = getCube(cube->row, cube->col - 1);
    if (!Cube::isAvailable3(below) || below->isBooming || below->isSpBooming ||
        hasStick(below, cube)) {
      break;
    }
    cube = lowest = below;
  }
  return lowest;
}

// Two cells are separated when their stickInfo lists have an entry in common.
bool GameScene::hasStick(const Cube* a, const Cube* b) {
  return a && b && std::ranges::find_first_of(a->stickInfo, b->stickInfo) != a->stickInfo.end();
}

Candy* GameScene::getDemoCandy(int color) {
  for (Candy* candy : list_Candy) {
    if (Candy::isNormal(candy) && candy->color == color) return candy;
  }
  return nullptr;
}

// Keeps the order of first appearance. Repeats within b are dropped, but those already in a
// remain.
CandyList GameScene::addAllFrom(CandyList a, const CandyList& b) {
  for (Candy* candy : b) {
    if (std::ranges::find(a, candy) == a.end()) a.push_back(candy);
  }
  return a;
}

CandyList GameScene::retainSameCandyList(const CandyList& list) { return addAllFrom({}, list); }
