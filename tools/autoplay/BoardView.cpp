/*
 * Copies the running level out of the game's global state into a plain BoardView, which then stays
 * as it is while the game goes on. `lookAtBoard` turns each visible cell into a Tile and works out
 * what is still wanted from the counters in Flag. `shownGoalsMet` reads the same counters and can
 * also be asked alone, without building a view.
 */
#include "autoplay/BoardView.h"

#include <algorithm>
#include <functional>

#include "game/GameScene.h"
#include "specials/Cream.h"
#include "specials/Ice.h"

namespace autoplay {
namespace {

constexpr int kCreamLayers = 5;
constexpr int kSecondsPerMove = 3;

// No candy gives the default piece, whose type is TYPE_NONE and whose `exists` is false.
Piece lookAt(const Candy* candy) {
  if (!candy) return {};
  return {candy->candyType, candy->color, candy->hasBombTimer ? candy->bombTimerCount : 0};
}

Tile lookAt(const Cube* cube) {
  Tile tile;
  tile.shown = true;
  tile.locked = cube->in(GameScene::array_lock);
  tile.boxed = cube->in(GameScene::array_moveable);
  tile.virus = cube->in(GameScene::array_virus);
  tile.shooter = cube->in(GameScene::array_virus_shooter);
  // The piece is read only after `boxed` is known, so a boxed candy stays hidden from whoever uses
  // the view.
  if (!tile.boxed) tile.piece = lookAt(Cube::registeredCandy(cube));
  // The two tags run in opposite directions. Ice with tag 0 needs 1 hit, while cream with tag 1
  // needs 5 + 1 - 1 = 5 and cream with tag 5 needs 1.
  if (const Ice* ice = cube->in(GameScene::array_ice)) tile.ice = ice->tag() + 1;
  if (const Cream* cream = cube->in(GameScene::array_cream)) {
    tile.cream = kCreamLayers + 1 - cream->tag();
  }
  tile.fruitExit = cube->isFruitExit;
  // The game's y grows upwards while the view's rows count downwards, so the cell below is at -1.
  tile.wallBelow = GameScene::hasStick(cube, cube->neighbour(0, -1));
  tile.wallRight = GameScene::hasStick(cube, cube->neighbour(1, 0));
  // A portal that is only an exit keeps `kOffBoard`, since nothing leaves through it.
  if (cube->chuanType == CHUAN_IN || cube->chuanType == CHUAN_INOUT) {
    tile.portalTo = cube->linkedCubeIndex;
  }
  return tile;
}

// Compares place by place, and lists of different lengths never pass. Done {3, 5} reaches asked
// {3, 4}, but {2, 9} does not: a surplus of one kind makes up for no other.
bool allReached(const std::vector<int>& done, const std::vector<int>& asked) {
  return std::ranges::equal(done, asked, std::greater_equal{});
}

}  // namespace

// The two cells must share a side, in either order. A wall is stored once, with the lower index:
// between 10 and 11 it is the right wall of 10, and for a vertical pair it is the wall below the
// upper cell.
bool BoardView::hasWall(int cell, int neighbour) const {
  const auto [first, second] = std::minmax(cell, neighbour);
  return second == first + 1 ? tiles[first].wallRight : tiles[first].wallBelow;
}

BoardView lookAtBoard() {
  BoardView view;
  for (const Cube* cube : GameScene::getVisibleCubeList()) view.tiles[cube->index()] = lookAt(cube);
  view.score = Flag::FLAG_SCORE_USER;
  // With 10 seconds left this gives 10 / 3 + 1 = 4 moves, and with 0 seconds still 1.
  view.movesLeft = Flag::flag_mode_move_or_time == MODE_TIME
                       ? Flag::FLAG_GAME_MOVE_TIME / kSecondsPerMove + 1
                       : Flag::FLAG_GAME_MOVE_TIME;
  view.goal = Flag::flag_target_type;
  view.shownGoalsMet = shownGoalsMet();
  for (int color = 0; color < kColorCount; ++color) {
    // A surplus counts as 0, so the number wanted is never negative.
    view.colorsWanted[color] =
        std::max(0, Flag::FLAG_COOKIE_LIST_TARGET[color] - Flag::FLAG_COOKIE_LIST_USER[color]);
  }
  view.kingsWanted = std::max(0, Flag::FLAG_KING_TARGET - Flag::FLAG_KING_USER);
  return view;
}

bool shownGoalsMet() {
  // In this mode the score is a condition on top of the target below, so a finished target alone
  // is not enough.
  if (Flag::flag_mode_collect_or_scores == GOAL_SCORE &&
      Flag::FLAG_SCORE_USER < Flag::FLAG_SCORE_TARGET) {
    return false;
  }
  switch (Flag::flag_target_type) {
    case TARGET_BRICK:
      return Flag::FLAG_BRICK_USER >= Flag::FLAG_BRICK_TARGET;
    case TARGET_CANDY:
      return allReached(Flag::FLAG_COOKIE_LIST_USER, Flag::FLAG_COOKIE_LIST_TARGET);
    case TARGET_FRUIT:
      return allReached(Flag::FLAG_FRUIT_LIST_USER, Flag::FLAG_FRUIT_LIST_TARGET);
    case TARGET_CREAM:
      return Flag::FLAG_SNOW_USER >= Flag::FLAG_SNOW_TARGET;
    case TARGET_KING:
      return Flag::FLAG_KING_USER >= Flag::FLAG_KING_TARGET;
    case TARGET_SCORE:
      return Flag::FLAG_SCORE_USER >= Flag::FLAG_SCORE_TARGET;
  }
  return false;
}

}  // namespace autoplay
