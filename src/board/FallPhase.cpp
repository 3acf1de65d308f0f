// The questions that the turn cycle asks while the board falls.

#include <algorithm>

#include "board/Fall.h"
#include "game/GameScene.h"

bool Fall::FallEnable3() {
  return !Cube::hasBooming3() && !Cube::hasSpBooming3() && !Candy::hasSpMaking3();
}

// The order of the questions decides which requests are set. Moving candies set only
// flag_en_makefall. A possible slide or portal trip also sets Flag_fall_enable3, unless a special
// is still growing. A blast answers true and sets neither.
bool Fall::hasFallPossible3() {
  if (Candy::hasMoving3()) {
    Flag::flag_en_makefall = true;
    return true;
  }
  if (Fall_DiagnalPossible() || Fall_TransPossible()) {
    if (!Candy::hasSpMaking3()) Flag::Flag_fall_enable3 = true;
    Flag::flag_en_makefall = true;
    return true;
  }
  if (Cube::hasBooming3() || Cube::hasSpBooming3()) return true;
  if (hasFallEmpty3()) {
    Flag::flag_en_makefall = true;
    return true;
  }
  if (hasTopFallEmpty3()) {
    Flag::flag_en_makefall = true;
    Flag::Flag_fall_enable3 = true;
    return true;
  }
  return false;
}

bool Fall::isStill() {
  return !Candy::hasMoving3() && !hasSpring3() && FallEnable3() &&
         std::ranges::none_of(GameScene::list_Candy,
                              [](const Candy* candy) { return candy->waitingCrushCheck; });
}

bool Fall::hasSpring3() {
  return std::ranges::any_of(GameScene::list_Candy,
                             [](const Candy* candy) { return candy->isSpringing; });
}

bool Fall::Fall_DiagnalPossible() {
  return std::ranges::any_of(GameScene::getVisibleCubeList(), [](const Cube* cube) {
    const Candy* candy = Cube::registeredCandy(cube);
    return Candy::isNormal(candy) && !Cube::hasBarrier(cube) && candy->isDialogFallPossible();
  });
}

bool Fall::Fall_TransPossible() {
  return std::ranges::any_of(GameScene::getVisibleCubeList(), [](const Cube* cube) {
    return Cube::hasChuan_In(cube) && !Cube::hasBarrier(cube) &&
           Candy::isNormal(Cube::registeredCandy(cube)) && Cube::getLinkedCube(cube)->isEmpty;
  });
}

bool Fall::hasFallEmpty3() {
  return std::ranges::any_of(GameScene::getVisibleCubeList(), [](const Cube* cube) {
    if (!cube->isEmpty) return false;
    // A supply from straight above settles the matter, so slides are considered only for a cell
    // that nothing will drop into.
    if (isForStraightFall3(cube)) return true;
    if (Cube::hasChuan_Out(cube)) return false;
    // The candy at the upper left would slide to its right and the one at the upper right to its
    // left, so each is tested for the side opposite to where it stands.
    const Cube* upLeft = cube->neighbour(kLeft, 1);
    if (hasCandy3(upLeft)) return isOkForRightDown_TestStick3(upLeft);
    const Cube* upRight = cube->neighbour(kRight, 1);
    return hasCandy3(upRight) && isOkForLeftDown_TestStick3(upRight);
  });
}

bool Fall::hasTopFallEmpty3() {
  return std::ranges::any_of(GameScene::list_TopCube3, [](const Cube* top) {
    // An entry can be null, and a top cell that shows a portal is passed over.
    return top && top->isEmpty && top->canFallFromTop && !Cube::hasChuan(top);
  });
}

bool Fall::hasCandy3(const Cube* cube) {
  // The cell's record and the candy grid are separate, so both have to show a candy.
  return Cube::hasCandy(cube) && Cube::registeredCandy(cube);
}
