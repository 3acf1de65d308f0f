#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "board/CandyKinds.h"
#include "board/Cube.h"

class Candy;

/// For use within one step; what is kept longer is a Vector<Candy>.
using CandyList = std::vector<Candy*>;

/// One piece on the board: a plain candy, a special, a colour bomb or a fruit. Its groups are in
/// CandyGroups.cpp, its crush in CandyCrush.cpp and its falls in CandyFall.cpp.
class Candy : public Sprite {
 public:
  /// A new special starts this small, and grows for so long.
  static constexpr float kSeedScale = 0.1f;
  static constexpr float kGrowSeconds = 0.25f;

  static Candy* create() { return engine::create<Candy>(); }
  /// Marks the cell under it as taken unless `noCubeUpdate`; the caller enters it in the lists.
  static Candy* make(Node* parent, Vec2 position, int color, CandyType candyType,
                     bool noCubeUpdate);
  /// Makes a candy on a cell and enters it in the candy list and the registry.
  static Candy* place(Node* parent, Cube* cube, int color, CandyType candyType);
  /// The name of a piece's sprite frame.
  static std::string getRes(int color, CandyType candyType);

  // These also answer for a null candy.
  /// The cell under the candy's present position.
  static Cube* getCube(const Candy* candy);
  /// A line special or a bomb; not a colour bomb.
  static bool isSpecialCandy(const Candy* candy);
  /// At rest and not crushed.
  static bool isNormal(const Candy* candy);
  /// Still on the board but moving, so that it is normal again once it has landed.
  static bool isOnItsWay(const Candy* candy);

  static bool hasMoving3();
  static bool hasSpMaking3();
  static void resetCandyMoveState();

  bool isFruit() const { return candyType == TYPE_FRUIT0 || candyType == TYPE_FRUIT1; }
  bool isCommon() const { return candyType == TYPE_COMMON; }
  bool isKing() const { return candyType == TYPE_KING; }
  bool isLine() const { return candyType == TYPE_HENG || candyType == TYPE_SHU; }
  bool contain(Vec2 point) const { return boundingBox().contains(point); }
  /// False once it has been crushed, eaten, replaced or delivered.
  bool isOnBoard() const { return parent() != nullptr; }

  /// Takes on another kind, and its look.
  void become(CandyType type);
  /// Makes a plain candy of the partner in a combination, whose blast is about to crush it.
  void defuse();
  /// Takes it out of the candy list and the scene; its cell is left to the caller.
  void removeXX3();
  /// Takes it off the board and frees its cell.
  void leaveBoard();
  void setBombTimer(int moves);

  void touchScaleAction();
  /// The hint pulse.
  void makeScaleAction();
  /// The bump against a wall: to the right when `positive`; downwards when `positive`.
  void doAciton(bool positive);
  void doAcitonVertical(bool positive);
  /// Shrinks it and lets it grow back.
  void addGrownAction();
  /// The flash of a new special, after `t` seconds.
  void makeDelayAction(float t);

  void update(float seconds) override;

  // Groups.
  /// Crushes the group that this candy completes, and answers whether there was one.
  bool makeGroupCrush3();
  CandyList getCrushList3();
  enum Axis { AXIS_ROW = 0, AXIS_COLUMN = 1 };
  CandyList getSameLine3(Axis axis);
  /// Chooses the member that leaves a special behind.
  static void setSpType3(CandyList group);
  static CandyList sortToBigger3(CandyList& line, bool byY);
  /// The member where the runs cross, in a group of five, six and seven.
  static Candy* getBombCandy3(const CandyList& group);
  static Candy* getHengShuCandy3(const CandyList& group);
  static Candy* getKingCandy3(const CandyList& group);
  static void CommonCrush3();

  // The crush.
  void doCrush3();
  /// Makes a colour bomb go off when it is next crushed, against red or blue.
  void arm(int targetColor);
  /// Null for TYPE_NONE and on a cell that is still occupied.
  static Candy* makeSpecial3(Node* parent, int color, Vec2 position, CandyType candyType);
  void boomAction(Vec2 position) const;
  static void boomAction_Bomb(Vec2 position, bool normalSize);
  void BoomLock();
  static void BoomIce(Vec2 position);
  static void BoomCream(Vec2 position);
  static void BoomVirus(Vec2 position);
  static void BoomMoveable(Vec2 position);

  // The fall.
  /// It could slide diagonally now.
  bool isDialogFallPossible() const;
  void moveByForStraight3(Cube* target);
  void moveByForDiagonal3(Cube* target);
  /// Through a portal.
  void moveByForTrans3(Cube* exit);
  /// From above the board.
  void moveByForTop3(Cube* target);
  /// Delivers a fruit.
  void runFruitAction(Vec2 target);
  /// Does that if this is a fruit on an exit, and answers whether it was.
  bool leaveIfDelivered();
  /// A candy takes each portal only once in a move, or it could go on circling a loop of portals.
  bool hasPassed(const Cube* entrance) const { return usedEntrances.test(entrance->index()); }

  /// Moves it, on top of any bounce or bump that is running.
  void slide(Vec2 offset, float seconds, std::function<void()> arrived = {});
  /// Ends all its moves, stands it exactly on the cell and registers it there.
  void arriveOn(Cube* cube, CandyMoveState state);

  static inline bool flag_bombtimer_zero_occur = false;

  CandyType candyType = TYPE_COMMON;
  int color = COLOR_RED;
  std::string resName;
  CandyMoveState moveState = MOVE_NORMAL;
  /// The scale that fits it into a cell.
  float baseScale = 0;
  bool isLocked = false;
  bool isCrushed = false;
  /// Member of a group that was found and is not crushed yet.
  bool Included = false;
  /// The special that its crush leaves behind.
  CandyType spType = TYPE_NONE;
  /// A new special that is still growing.
  bool isSpMaking = false;

  /// The blasts of bomb + bomb and of colour bomb + colour bomb.
  bool doubleBomb = false;
  bool wholeBoardBomb = false;
  /// It still looks like a special, so it must not fall out of the blast's way.
  bool isDefused = false;
  /// A colour bomb goes off only by its own swap, until it is armed.
  bool activeDetonation = true;
  int kingTargetColor = COLOR_BLUE;

  bool hasBombTimer = false;
  int bombTimerCount = 0;
  /// One step of the timer is due.
  bool bombTimerTick = false;

  /// Asks the next update to end the hint pulse.
  bool stopPulse = false;
  /// The landing bounce runs.
  bool isSpringing = false;
  /// It has landed, and waits a moment for the candy above before it looks for a group.
  bool waitingCrushCheck = false;
  /// A new candy that shows itself as it nears the top of its column.
  bool hiddenUntilBelowTop = false;

 private:
  static constexpr int kPulseTag = 1000;
  /// Slides, bounces and bumps.
  static constexpr int kMoveTag = 1001;

  void bump(Vec2 offset);
  void removeBombTimer();
  void showBombTimerCount(Node* timerFrame) const;
  void stepBombTimer();
  void explodeBombTimer();

  void crushPlain(Cube* cube);
  void crushSpecial(Cube* cube);
  void setOffKing();

  /// Leaves its cell for another, and answers the way from one to the other.
  Vec2 setOff(Cube* target);
  void headFor(Cube* target);
  void CallBack_Straight3();
  void CallBack_Diagonal3();
  void CallBack_Trans3_In();
  void CallBack_Trans3_Out();
  void CallBack_Top3();
  void land();
  /// Leaves the cell it has just reached, if it can.
  bool moveOn();
  /// False when the candy should wait for one of its colour that is about to land on it.
  bool CrushCheckAfterFall() const;
  /// The bounce.
  void doSringAction();

  static const std::vector<std::string> bombNumberNames;

  bool hideAtChuanIn = false;
  Cube* chuanInCube = nullptr;
  Cube* chuanOutCube = nullptr;
  /// The cell of the running or last fall, and those that it passes.
  Cube* destination = nullptr;
  CubeList passedCubes;
  std::bitset<kCellCount> usedEntrances;
  bool isBumping = false;
};
