/*
 * Starts a single candy's fall and judges which cells will be filled from above. A straight fall,
 * a slide and a portal trip each find a target cell, hand it to the candy and answer true, or
 * answer false and leave the candy alone. Slides give way to straight falls: a target that its
 * column will fill, or that a falling candy is passing through, is refused.
 */
#include "board/Fall.h"

#include "game/GameScene.h"

namespace {

/// Two walls stop a slide when they form a line between the two cells or a corner round one:
/// that is, when both ways round are blocked.
bool wallsAllowSlide(const Cube* cube, int side) {
  if (!cube) return false;
  const Cube* target = cube->neighbour(side, -1);
  const auto isBlocked = [&](const Cube* via) {
    return GameScene::hasStick(cube, via) || GameScene::hasStick(via, target);
  };
  // There are two ways round, through the cell beside and through the cell below, and one open way
  // is enough. With walls to the right of the cell and under it, both ways to the lower right are
  // blocked; with only the wall on the right, the way down stays open.
  return !isBlocked(cube->neighbour(side, 0)) || !isBlocked(cube->neighbour(0, -1));
}

bool takesNewCandies(const Cube* cube) {
  return Cube::isGood(cube) && cube->isTopCube && cube->canFallFromTop && !Cube::hasBarrier(cube);
}

/// A candy does not slide while the one that rests on it could.
bool candyAboveGoesFirst(const Cube* cube) {
  const Cube* above = cube->neighbour(0, 1);
  const Candy* candy = Cube::registeredCandy(above);
  return candy && !GameScene::hasStick(cube, above) && !Cube::hasBarrier(above) &&
         candy->isDialogFallPossible();
}

}  // namespace

bool Fall::One_StrFall3(Candy* candy) {
  Cube* target = GameScene::getDownEndCube_plus(Candy::getCube(candy));
  if (!target) return false;
  candy->moveByForStraight3(target);
  return true;
}

bool Fall::One_diagFall3(Candy* candy) {
  const Cube* cube = Candy::getCube(candy);
  if (!cube) return false;

  const int inwards = isLeftHalf(cube) ? kRight : kLeft;
  for (const int side : {inwards, -inwards}) {
    Cube* target = cube->neighbour(side, -1);
    // canSlide has to come first: the target can lie beyond the board, and the tests after it read
    // the target.
    if (!canSlide(cube, side) || !target->notPassed || isForStraightFall3_EX(target)) continue;
    if (candyAboveGoesFirst(cube)) return false;
    candy->moveByForDiagonal3(target);
    return true;
  }
  return false;
}

bool Fall::One_tranFall3(Candy* candy) {
  const Cube* entrance = Candy::getCube(candy);
  Cube* exit = Cube::getLinkedCube(entrance);
  if (!Cube::isForChuan3(exit) || exit->isBooming || candy->hasPassed(entrance) ||
      entrance->carried >= kMostCarriedInAMove) {
    return false;
  }
  candy->moveByForTrans3(exit);
  return true;
}

bool Fall::canSlide(const Cube* cube, int side) {
  const Cube* target = cube->neighbour(side, -1);
  return Cube::isAvailable3(target) && !target->isBooming && wallsAllowSlide(cube, side) &&
         !isForStraightFall3(target);
}

bool Fall::isOkForLeftDown_TestStick3(const Cube* cube) { return wallsAllowSlide(cube, kLeft); }

bool Fall::isOkForRightDown_TestStick3(const Cube* cube) { return wallsAllowSlide(cube, kRight); }

bool Fall::isForStraightFall3(const Cube* cube) {
  if (!Cube::isGood(cube)) return false;
  if (takesNewCandies(cube)) {
    if (!Cube::hasChuan_Out(cube)) return true;
    const Cube* entrance = Cube::getLinkedCube(cube);
    return !Cube::hasBarrier(entrance) && !entrance->isEmpty;
  }

  // Climbs until something decides. The wall is tested before the candy, so a candy behind a wall
  // does not count: for a cell at y 3 with a free cell at y 4 and a candy at y 5, the answer is
  // true, but a wall between 4 and 5 makes it false.
  for (const Cube* above = cube->neighbour(0, 1); above; above = above->neighbour(0, 1)) {
    if (GameScene::hasStick(above, above->neighbour(0, -1))) return false;
    if (Cube::registeredCandy(above) && !Cube::hasLock(above) && !Cube::hasMoveable(above)) {
      return true;
    }
    if (!Cube::isGood(above) || Cube::hasBarrier(above)) return false;
    if (Cube::hasChuan_Out(above)) {
      const Cube* entrance = Cube::getLinkedCube(above);
      return !Cube::isGood(entrance) || Cube::hasCandy_Extend(entrance);
    }
    if (takesNewCandies(above) && !Cube::hasChuan_In(above)) return true;
  }
  return true;
}

bool Fall::isForStraightFall3_EX(const Cube* cube) {
  const Cube* above = cube ? cube->neighbour(0, 1) : nullptr;
  // A cell that is not empty and yet has no registered candy is one that a candy is still falling
  // into.
  return Cube::isGood(above) && !Cube::hasBarrier(above) && !above->isEmpty &&
         !Cube::registeredCandy(above);
}
