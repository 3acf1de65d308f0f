/*
 * Records what a cell of the board holds, and works out from that record whether a candy can enter
 * the cell and what takes a hit there. The record is spread over hasWhat, the cover flags and
 * isEmpty in the cell, and the candy registry in GameScene::array_candy, so a query often has to
 * combine several of them. mark() and vacate() write it, and a portal keeps its own kind in
 * hasWhat throughout. setCrush() passes a hit to a single receiver, while update() takes raised
 * booming flags down again after a delay.
 */
#include "board/Cube.h"

#include <algorithm>

#include "game/GameScene.h"
#include "specials/Cream.h"
#include "specials/Ice.h"
#include "specials/Lock.h"
#include "specials/Moveable.h"
#include "specials/Virus.h"

namespace {

constexpr float kBoomingSeconds = 0.2f;
constexpr float kSpBoomingSeconds = 0.4f;

// The test may be a function or a pointer to a bool member such as &Cube::isBooming, because
// std::ranges::any_of invokes either on the cube.
template <class Test>
bool anyVisibleCube(Test test) {
  return std::ranges::any_of(GameScene::getVisibleCubeList(), test);
}

}  // namespace

Cube* Cube::make(Node* parent, Vec2 position, bool light) {
  Cube* cube = parent->addChild(create());
  cube->setPicture(light ? "cube1.png" : "cube2.png");
  cube->setFilter(engine::Filter::Nearest);
  cube->setPosition(position);
  cube->setScale(Flag::Len / cube->contentSize().width);
  cube->scheduleUpdate();
  return cube;
}

Candy* Cube::registeredCandy(const Cube* cube) { return getCandyXX(cube, GameScene::array_candy); }

// A portal's hasWhat never says that a candy stands on it, so there the registry decides. A true
// answer also guarantees that registeredCandy() is not null.
bool Cube::hasCandy_Extend(const Cube* cube) {
  if (!hasCandy(cube) && !hasChuan(cube)) return false;
  const Candy* candy = registeredCandy(cube);
  return candy && !candy->isLocked;
}

bool Cube::hasLock(const Cube* cube) {
  const Candy* candy = registeredCandy(cube);
  return isGood(cube) && candy && candy->isLocked;
}

bool Cube::hasBarrier(const Cube* cube) {
  // hasWhat is taken up by the portal's kind here, so covers show only in the flags. For other
  // cells the comparison below relies on the order of the CubeHas values.
  if (hasChuan(cube)) {
    return hasLock(cube) || cube->moveableFlag || cube->virusFlag || cube->creamFlag;
  }
  return isGood(cube) && cube->hasWhat >= HAS_CREAM;
}

bool Cube::hasCream(const Cube* cube) {
  return isGood(cube) && (cube->hasWhat == HAS_CREAM || cube->creamFlag);
}

bool Cube::hasVirus(const Cube* cube) {
  return isGood(cube) && (cube->hasWhat == HAS_VIRUS || cube->virusFlag);
}

bool Cube::hasMoveable(const Cube* cube) {
  return isGood(cube) && (cube->hasWhat == HAS_MOVEABLE || cube->moveableFlag);
}

Cube* Cube::getLinkedCube(const Cube* cube) {
  return cube ? GameScene::getCube(cube->linkedCubeIndex) : nullptr;
}

bool Cube::hasGoodChuanIn(const Cube* cube) { return cube && !hasBarrier(getLinkedCube(cube)); }

bool Cube::isBeingLeft() const {
  const Candy* candy = registeredCandy(this);
  return !candy || candy->moveState == MOVE_START;
}

bool Cube::isAvailable3(const Cube* cube) {
  // Both tests count: isEmpty turns false as soon as a candy sets off for this cell, while the
  // registry shows one that still rests here.
  if (!isGood(cube) || !cube->isEmpty || !cube->isBeingLeft()) return false;
  // Such an exit is fed through its portal only.
  if (hasChuan_Out(cube) && hasGoodChuanIn(cube)) return false;
  return !hasBarrier(cube) || hasChuan_In(cube);
}

bool Cube::isForChuan3(const Cube* cube) {
  return (hasChuan_Out(cube) || holds(cube, HAS_CHUAN_INOUT)) && cube->isEmpty &&
         cube->isBeingLeft();
}

// Searches by position instead of the registry, so it also finds a candy that is merely passing
// over the cell's centre. CrushCheckAfterFall() needs this to see a candy that is still falling.
Candy* Cube::getCandy(const Cube* cube) {
  if (!cube || (cube->hasWhat >= HAS_CREAM && cube->hasWhat <= HAS_MOVEABLE)) return nullptr;
  for (Candy* candy : GameScene::list_Candy) {
    if (!candy->isLocked && candy->contain(cube->position())) return candy;
  }
  return nullptr;
}

int Cube::getCubeIndex(const Cube* cube, const Grid<Cube>& grid) {
  return cube && grid[cube->row][cube->col] == cube ? cube->index() : -1;
}

bool Cube::hasBooming3() { return anyVisibleCube(&Cube::isBooming); }
bool Cube::hasSpBooming3() { return anyVisibleCube(&Cube::isSpBooming); }
bool Cube::HasAnyVirus() { return anyVisibleCube(hasVirus); }
bool Cube::HasAnyMoveable() { return anyVisibleCube(hasMoveable); }

// Sorts by steps along rows and columns: offsets (1, 1) and (2, 0) both give 2, and such ties keep
// their incoming order.
CubeList Cube::getLingXingList(const Cube* centre, CubeList cells) {
  std::erase(cells, centre);
  std::ranges::stable_sort(cells, {}, [centre](const Cube* cube) {
    return std::abs(cube->row - centre->row) + std::abs(cube->col - centre->col);
  });
  return cells;
}

int Cube::index() const { return GameScene::getTagByRC(row, col); }

// row counts across and col counts upwards, so neighbour(0, -1) is the cell below.
Cube* Cube::neighbour(int dx, int dy) const { return GameScene::getCube(row + dx, col + dy); }

CubeList Cube::neighbours() const {
  CubeList cubes{neighbour(1, 0), neighbour(0, 1), neighbour(-1, 0), neighbour(0, -1)};
  std::erase(cubes, nullptr);
  return cubes;
}

void Cube::setBorder(WallSide side) {
  const bool below = side == WALL_BELOW;
  Sprite* wall = GameScene::layerStick->addChild(Flag::getSpriteOrBlank("border.png"));
  wall->setScale(Flag::Len / wall->contentSize().height);
  wall->setPosition(position() + (below ? Vec2{0, -1} : Vec2{1, 0}) * (Flag::Len / 2));
  wall->setRotation(below ? 90 : 0);
  GameScene::list_stick.push_back(wall);

  Cube* other = below ? neighbour(0, -1) : neighbour(1, 0);
  if (!other) return;
  // Both cells store the same pair in the same order, this cell's index first.
  for (Cube* cube : {this, other}) cube->stickInfo.emplace_back(index(), other->index());
}

void Cube::setChuanIO() {
  if (chuanType == CHUAN_IN) hasWhat = HAS_CHUAN_IN;
  if (chuanType == CHUAN_OUT) hasWhat = HAS_CHUAN_OUT;
  if (chuanType == CHUAN_INOUT) hasWhat = HAS_CHUAN_INOUT;
}

void Cube::mark(CubeHas what) {
  hasWhat = what;
  // Has to come last: on an entrance, mark(HAS_NOTHING) ends with HAS_CHUAN_IN.
  setChuanIO();
}

void Cube::vacate() {
  mark(HAS_NOTHING);
  isEmpty = true;
  in(GameScene::array_candy) = nullptr;
}

void Cube::setCrush() {
  Candy* candy = registeredCandy(this);
  // A candy that is Included is left to the crush of its own group.
  if (hasCandy_Extend(this) && !candy->Included && candy->moveState != MOVE_START) {
    candy->doCrush3();
  } else if (hasLock(this)) {
    Lock::hit(position());
  } else if (hasCream(this)) {
    Cream::hit(position());
  } else if (hasVirus(this)) {
    Virus::hit(position());
  } else if (hasMoveable(this)) {
    Moveable::hit(position());
  } else if (hasWhat == HAS_NOTHING || hasChuan(this)) {
    // Reached without a crushable candy; doCrush3() hits the ice itself.
    Ice::hit(position());
  }
}

void Cube::update(float /*seconds*/) {
  // No timer starts outside play, so a flag raised then stays up until play resumes.
  if (GameScene::STATE_OF_GAME != STATE_PLAYING) return;
  if (isSpBooming) {
    clearLater(&Cube::isSpBooming, &Cube::spBoomingTimer, GameScene::layerAnimation,
               kSpBoomingSeconds);
  }
  if (isBooming) {
    clearLater(&Cube::isBooming, &Cube::boomingTimer, GameScene::layerAnimation_2, kBoomingSeconds);
  }
}

// A flag that is set again while its timer runs is still cleared when that timer ends.
void Cube::clearLater(bool Cube::*flag, Timer Cube::*timer, Node* layer, float seconds) {
  // update() calls this every frame while the flag is up, and only the first call may start a
  // timer. A flag raised again 0.15 s into a 0.2 s run goes down 0.05 s later.
  if (this->*timer == Timer::Running) return;
  this->*timer = Timer::Running;
  layer->run(act::after(seconds, [cube = Handle(this), flag, timer] {
    cube.get()->*flag = false;
    cube.get()->*timer = Timer::Idle;
  }));
}
