// Building a level: the cells and the opening candies.

#include <algorithm>
#include <numeric>

#include "dialogs/DialogGuide.h"
#include "game/GameScene.h"
#include "specials/Moveable.h"

namespace {

/// The colours of the tutorial's boards, one digit per visible cell in reading order.
constexpr std::array<std::string_view, kGuideLevels> kGuideColors{
    "0030121312102100223033131122310404312424313214232",
    "0012320013001123123300303312122001310020230320100",
    "330011210223203303223123220102011210122320112321030102212103012",
    "13013222030130220132200130121220221132210101313222312321",
    "441300110312102441104104023403020200011010101420304300210413343",
};

/// The last tutorial swaps a colour bomb with a column special.
CandyType guideKind(int level, int cellIndex) {
  if (level == kGuideLevels && cellIndex == 57) return TYPE_KING;
  if (level == kGuideLevels && cellIndex == 58) return TYPE_SHU;
  return TYPE_COMMON;
}

/// A board that has shown no move in this many fills is taken to have none.
constexpr int kMostFills = 500;

constexpr float kMiddleCell = (kBoardSide - 1) / 2.0f;

/// One cell along a row or up a column.
struct Step {
  int dx;
  int dy;
};

/// What the board's cells are taken to hold when asking whether it can have a move at all.
struct Hindrances {
  bool obstacles;
  bool walls;
};

/// Whether some colouring of the candies would give a move: a candy that can be swapped into a
/// neighbouring cell where it stands in a line of three, as `Match` looks for them.
bool allowsAMove(Hindrances with) {
  const auto shows = [&](const Cube* cube) {
    return Cube::isGood(cube) && (!with.obstacles || Cube::showsCandy(cube));
  };
  const auto moves = [&](const Cube* cube) {
    return Cube::isGood(cube) && (!with.obstacles || Cube::hasCandy_Extend(cube));
  };
  const auto closesLine = [&](const Cube* gap, const Cube* mover, Step step, int first) {
    for (int k = first; k < first + 3; ++k) {
      const Cube* cell = gap->neighbour(k * step.dx, k * step.dy);
      if (k != 0 && (cell == mover || !shows(cell))) return false;
    }
    return true;
  };
  for (const Cube* gap : GameScene::getVisibleCubeList()) {
    if (!moves(gap)) continue;
    for (const Cube* mover : gap->neighbours()) {
      if (!moves(mover) || (with.walls && GameScene::hasStick(gap, mover))) continue;
      for (const Step step : {Step{1, 0}, Step{0, 1}}) {
        for (int first = -2; first <= 0; ++first) {
          if (closesLine(gap, mover, step, first)) return true;
        }
      }
    }
  }
  return false;
}

/// The field that leaves the board without a move; none when only the obstacles and the walls
/// together do, or when both of them do on their own.
std::optional<LevelField> fieldWithoutMove() {
  if (!allowsAMove({.obstacles = false, .walls = false})) return FIELD_HIDDEN;
  const bool byObstacles = !allowsAMove({.obstacles = true, .walls = false});
  const bool byWalls = !allowsAMove({.obstacles = false, .walls = true});
  if (byObstacles == byWalls) return std::nullopt;
  return byObstacles ? FIELD_BARRIERS : FIELD_WALLS;
}

}  // namespace

int GameScene::getMaxCol(const std::vector<int>& cells) {
  int highest = 0;
  for (const int cell : cells) highest = std::max(highest, static_cast<int>(list_row_col[cell].y));
  return highest;
}

int GameScene::getMinCol(const std::vector<int>& cells) {
  int lowest = kBoardSide - 1;
  for (const int cell : cells) lowest = std::min(lowest, static_cast<int>(list_row_col[cell].y));
  return lowest;
}

std::vector<GameScene::CubePoint> GameScene::makeCubePoints() {
  const Vec2 centre = Flag::windowPoint(0.5f, Flag::byPhone(0.5f, 0.51f)) + Flag::vec_delta;
  std::vector<CubePoint> points;
  points.reserve(list_row_col.size());
  for (const Vec2 rc : list_row_col) {
    points.push_back({centre + (rc - Vec2{kMiddleCell, kMiddleCell}) * Flag::Len, rc});
  }
  return points;
}

void GameScene::makeCubes() {
  const std::vector<int> visible = Flag::getVisibleList(Config::getDataInvisible(GAME_LEVEL));
  const float middleRow = static_cast<float>(getMaxCol(visible) + getMinCol(visible)) / 2;
  Flag::vec_delta = {0, Flag::Len * (kMiddleCell - middleRow + Flag::byPhone(0, -0.3f))};

  for (const auto& [xy, rc] : makeCubePoints()) {
    const int index = static_cast<int>(list_Cube.size());
    Cube* cube = Cube::make(layerCube, xy, index % 2 == 0);
    cube->row = static_cast<int>(rc.x);
    cube->col = static_cast<int>(rc.y);
    cube->setVisible(Flag::contain(visible, index));
    list_Cube.emplace_back(cube);
    cube->in(array_cube) = cube;
    if (cube->isVisible()) visibleCubes.push_back(cube);
  }
  P_Zero = array_cube[0][0]->position() - Vec2{Flag::Len, Flag::Len} / 2;
}

std::optional<LevelFault> GameScene::makeOpeningBoard() {
  isGuideBoard = isTutorial();
  if (isGuideBoard && visibleCubes.size() != kGuideColors[GAME_LEVEL - 1].size()) {
    return LevelFault{FIELD_HIDDEN, "the board does not fit the tutorial's table of colours"};
  }

  bool lineFree = fillMap();
  setBarrier();
  if (isGuideBoard && !DialogGuide::fitsBoard()) {
    return LevelFault{FIELD_HIDDEN, "the tutorial's swap cannot be made on this board"};
  }
  for (int fills = 1; !lineFree || !hasMacth(); ++fills) {
    if (fills == kMostFills)
      return LevelFault{fieldWithoutMove(), "the board has no possible move"};
    for (const Cube* cube : visibleCubes) {
      if (!Cube::hasLock(cube)) removeCandy(cube);
    }
    lineFree = fillMap();
  }
  return std::nullopt;
}

void GameScene::removeCandy(const Cube* cube) {
  if (Candy* candy = std::exchange(cube->in(array_candy), nullptr)) candy->removeXX3();
}

bool GameScene::fillMap() const {
  bool lineFree = true;
  for (std::size_t i = 0; i < visibleCubes.size(); ++i) {
    Cube* cube = visibleCubes[i];
    if (Cube::hasBarrier(cube) && !Cube::hasMoveable(cube)) continue;

    const std::optional<int> drawn = getRandomColor(cube);
    lineFree = lineFree && drawn;
    int color = drawn.value_or(0);
    CandyType kind = TYPE_COMMON;
    if (isGuideBoard) {
      color = kGuideColors[GAME_LEVEL - 1][i] - '0';
      kind = guideKind(GAME_LEVEL, cube->index());
    }
    Candy* candy = Candy::place(layerCandy, cube, color, kind);
    candy->setTag(cube->index());
    if (Moveable* box = cube->in(array_moveable)) box->downCandy = candy;
  }
  return lineFree || isGuideBoard;
}

// A first fill goes in reading order, so only the cells above and to the left can make a line.
// A new deal keeps the locked candies, which may stand on any side, or on both.
std::optional<int> GameScene::getRandomColor(const Cube* cube) {
  constexpr std::array<std::pair<int, int>, 3> kPartners{{{-2, -1}, {-1, 1}, {1, 2}}};
  std::vector<int> candidates(Flag::XX_SIZE);
  std::iota(candidates.begin(), candidates.end(), 0);
  for (const auto& [dx, dy] : {std::pair{0, 1}, std::pair{-1, 0}}) {
    for (const auto& [one, two] : kPartners) {
      const Candy* first = Cube::registeredCandy(cube->neighbour(one * dx, one * dy));
      const Candy* second = Cube::registeredCandy(cube->neighbour(two * dx, two * dy));
      if (first && second && first->color == second->color) std::erase(candidates, first->color);
    }
  }
  const int draw = Flag::getRandom(10);
  if (candidates.empty()) return std::nullopt;
  return candidates[draw % candidates.size()];
}
