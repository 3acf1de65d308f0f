/*
 * Chooses the cells that a bomb hits and leaves the timing to Blast; the bomb's own flags decide
 * which reach applies.
 */
#include "specials/BombCrush.h"

#include "game/GameScene.h"

namespace {

/// What a plain bomb reaches; within one ring the cells are hit in this order.
constexpr int kPlainReach[][2] = {{0, 1},  {0, 2},  {1, 1},  {-1, 1}, {1, 0},  {2, 0},
                                  {-1, 0}, {-2, 0}, {0, -1}, {0, -2}, {1, -1}, {-1, -1}};
/// In cells.
constexpr float kBigRadius = 3.5f;

}  // namespace

void BombCrush::make(Node* parent, Candy* bomb) {
  create()->start(parent, bomb, getBombCrushList(bomb));
}

CubeList BombCrush::getBombCrushList(const Candy* bomb) {
  const Cube* centre = Candy::getCube(bomb);
  CubeList cells;
  if (bomb->wholeBoardBomb || bomb->doubleBomb) {
    for (Cube* cube : GameScene::getVisibleCubeList()) {
      const float distance = (cube->position() - centre->position()).length();
      // Three cells across and one up is about 3.16 cells away and is hit; three across and two up
      // is about 3.61 and is not.
      if (bomb->wholeBoardBomb || distance <= kBigRadius * Flag::Len) cells.push_back(cube);
    }
  } else {
    for (const auto [dx, dy] : kPlainReach) {
      // Each offset is tested alone, so a cell that is not good does not shield the one behind it.
      if (Cube* cube = centre->neighbour(dx, dy); Cube::isGood(cube)) cells.push_back(cube);
    }
  }
  return Cube::getLingXingList(centre, std::move(cells));
}

void BombCrush::onFinished() {
  logDebug("bomb over....");
  // The mark was set in start and has stayed through the wait after the last hit.
  sourceCube->isSpBooming = false;
}
