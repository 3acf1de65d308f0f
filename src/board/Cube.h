#pragma once

#include <array>
#include <utility>
#include <vector>

#include "state/Flag.h"

class Candy;
class Cube;

/// One pointer per cell, indexed [x][y].
template <class T>
using Grid = std::array<std::array<T*, kBoardSide>, kBoardSide>;

/// Cells live as long as their level, so plain pointers do.
using CubeList = std::vector<Cube*>;

/// What stands on a cell. A chuan is a portal; its values show while nothing else is recorded.
enum CubeHas {
  HAS_NOTHING = 0,
  HAS_CANDY = 1,
  HAS_CREAM = 2,
  HAS_LOCK = 3,
  HAS_VIRUS = 4,
  HAS_VIRUS_SHOOTER = 5,
  HAS_MOVEABLE = 6,
  HAS_CHUAN_IN = 7,
  HAS_CHUAN_OUT = 8,
  HAS_CHUAN_INOUT = 9,
};

enum ChuanType { CHUAN_NONE = 0, CHUAN_IN = 1, CHUAN_OUT = 2, CHUAN_INOUT = 3 };

enum WallSide { WALL_BELOW = 0, WALL_RIGHT = 2 };

/// One cell of the board. The queries are static because they also answer for a null cell, which
/// is what lies beyond the board's edge.
class Cube : public Sprite {
 public:
  static Cube* create() { return engine::create<Cube>(); }
  static Cube* make(Node* parent, Vec2 position, bool light);

  /// The cell exists and the level uses it.
  static bool isGood(const Cube* cube) { return cube && cube->isVisible(); }
  /// A candy and nothing else: no lock, box or portal.
  static bool hasCandy(const Cube* cube) { return holds(cube, HAS_CANDY); }
  /// A free candy, on a portal or not.
  static bool hasCandy_Extend(const Cube* cube);
  /// A free or a locked candy: one whose colour counts for a line.
  static bool showsCandy(const Cube* cube) { return hasCandy_Extend(cube) || hasLock(cube); }
  static bool hasLock(const Cube* cube);
  static bool hasChuan(const Cube* cube) { return isGood(cube) && cube->hasWhat >= HAS_CHUAN_IN; }
  static bool hasChuan_In(const Cube* cube) { return holds(cube, HAS_CHUAN_IN); }
  static bool hasChuan_Out(const Cube* cube) { return holds(cube, HAS_CHUAN_OUT); }
  /// An entrance, whether or not it is an exit as well.
  static bool isEntrance(const Cube* cube) {
    return hasChuan_In(cube) || holds(cube, HAS_CHUAN_INOUT);
  }
  static bool hasBarrier(const Cube* cube);
  static bool hasCream(const Cube* cube);
  /// A virus or a virus shooter.
  static bool hasVirus(const Cube* cube);
  static bool hasMoveable(const Cube* cube);
  /// The other end of the cell's portal.
  static Cube* getLinkedCube(const Cube* cube);
  /// Asked of an exit: its entrance is free to feed it.
  static bool hasGoodChuanIn(const Cube* cube);
  /// A falling candy may come to rest here.
  static bool isAvailable3(const Cube* cube);
  /// A portal exit that is ready for a candy.
  static bool isForChuan3(const Cube* cube);
  /// The free candy over the cell's centre, even one that is still moving.
  static Candy* getCandy(const Cube* cube);
  /// The candy registered at the cell.
  static Candy* getCandyXX(const Cube* cube, const Grid<Candy>& grid) {
    return cube ? grid[cube->row][cube->col] : nullptr;
  }
  /// The same in the level's own grid.
  static Candy* registeredCandy(const Cube* cube);
  /// -1 when the cell is not in the grid.
  static int getCubeIndex(const Cube* cube, const Grid<Cube>& grid);

  // Over all visible cells.
  static bool hasBooming3();
  static bool hasSpBooming3();
  static bool HasAnyVirus();
  static bool HasAnyMoveable();

  /// The cells in diamond-shaped (lingxing) rings round the centre, which is left out.
  static CubeList getLingXingList(const Cube* centre, CubeList cells);

  /// The cell's index, in reading order.
  int index() const;
  /// The cell so far to the right and up; null beyond the board.
  Cube* neighbour(int dx, int dy) const;
  /// Right, up, left and down, as far as they are on the board.
  CubeList neighbours() const;
  /// The cell's place in a grid.
  template <class T>
  T*& in(Grid<T>& grid) const {
    return grid[row][col];
  }

  /// Adds a wall. One on the board's outer edge is drawn and has no effect.
  void setBorder(WallSide side);
  /// Shows the cell's portal role in `hasWhat`, if it has one.
  void setChuanIO();
  /// Records what stands on the cell, unless its portal role shows instead.
  void mark(CubeHas what);
  /// Frees the cell of its candy, cream or virus.
  void vacate();
  /// One hit of a blast, on whatever comes first: candy, lock, cream, virus, box, ice.
  void setCrush();

  void update(float seconds) override;

  /// The cell's x and y, despite the names.
  int row = 0;
  int col = 0;
  /// False while a straight fall passes through.
  bool notPassed = true;
  bool canFallFromTop = true;
  // These remember an obstacle even where `hasWhat` shows a portal.
  bool moveableFlag = false;
  bool virusFlag = false;
  bool creamFlag = false;
  CubeHas hasWhat = HAS_NOTHING;
  ChuanType chuanType = CHUAN_NONE;
  /// Nothing stands here and nothing is on its way here.
  bool isEmpty = true;
  /// A candy was just crushed here; a special's blast runs from here. Both hold the fall.
  bool isBooming = false;
  bool isSpBooming = false;
  int linkedCubeIndex = -1;
  /// Candies that its portal has carried in this move.
  int carried = 0;
  /// The cell's walls (sticks), each as the indexes of its two cells. Both of them hold the entry.
  std::vector<std::pair<int, int>> stickInfo;
  bool isFruitExit = false;
  /// New candies enter its column here.
  bool isTopCube = false;

 private:
  enum class Timer { Idle, Running };

  static bool holds(const Cube* cube, CubeHas what) {
    return isGood(cube) && cube->hasWhat == what;
  }
  /// Nothing is registered here, or what is registered is leaving.
  bool isBeingLeft() const;
  void clearLater(bool Cube::*flag, Timer Cube::*timer, Node* layer, float seconds);

  Timer spBoomingTimer = Timer::Idle;
  Timer boomingTimer = Timer::Idle;
};
