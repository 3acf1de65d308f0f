#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "board/Candy.h"
#include "board/Cube.h"
#include "state/Config.h"
#include "state/Flag.h"

class Cream;
class DialogFail;
class DialogGuide;
class DialogPaused;
class DialogRate;
class DialogTarget;
class DialogVideo;
class DialogWin;
class Ice;
class Lock;
class Moveable;
class Virus;
class VirusShooter;

/// Fail, success and pause are requests: the next update opens their dialog and goes idle.
enum GameState {
  STATE_IDLE = 0,
  STATE_PLAYING = 1,
  STATE_FAIL = 2,
  STATE_SUCCESS = 3,
  STATE_PAUSE = 4,
};

/// One attempt at a level. What other classes need of it is static, and is reset by the
/// constructor. Each group of members below is defined in the file that its heading names.
class GameScene : public Layer {
 public:
  struct BorderPiece;
  struct Praise;

  // GameScene.cpp
  GameScene();
  static GameScene* create() { return engine::create<GameScene>(); }
  static Scene* createScene();
  void onEnter() override;
  /// Whether the level to play is one of the tutorial's. May be called from any thread.
  static bool isTutorial() { return GAME_CHARPTER == 1 && GAME_LEVEL <= kGuideLevels; }

  // board/BoardQueries.cpp. The code calls a column a row.
  static Cube* getCube(int index);
  static Cube* getCube(int x, int y) {
    return x >= 0 && x < kBoardSide && y >= 0 && y < kBoardSide ? array_cube[x][y] : nullptr;
  }
  static Cube* getCube(Vec2 position);
  /// The x and y of the cell under a position; (-10, -10) off the board.
  static Vec2 getRowColByPosition(Vec2 position);
  /// What a grid holds at a position; null off the board.
  template <class T>
  static T* lookUp(Grid<T>& grid, Vec2 position) {
    const Cube* cube = getCube(position);
    return cube ? cube->in(grid) : nullptr;
  }
  static Candy* getCandy(Vec2 position) { return lookUp(array_candy, position); }
  /// The cell index.
  static int getTagByRC(int x, int y) { return (kBoardSide - 1 - y) * kBoardSide + x; }
  /// In reading order.
  static const CubeList& getVisibleCubeList() { return visibleCubes; }
  /// The visible cells of a column: looked up afresh; from the column lists; with the hidden ones.
  static CubeList getCubeListByRow(int x, bool topFirst);
  static CubeList getCubeListByRow_Easy(int x, bool topFirst);
  static CubeList getCubeListByRow_all(int x, bool topFirst);
  /// Where a candy that falls straight down from the cell comes to rest; null if it cannot fall.
  static Cube* getDownEndCube_plus(const Cube* cube);
  /// Whether a wall separates the two cells.
  static bool hasStick(const Cube* a, const Cube* b);
  /// The oldest resting candy of a colour.
  static Candy* getDemoCandy(int color);
  static CandyList addAllFrom(CandyList a, const CandyList& b);
  static CandyList retainSameCandyList(const CandyList& list);

  // GameSceneContent.cpp
  static TargetType getTargetType();

  // GameSceneTurn.cpp
  void update(float seconds) override;
  /// Has the turn cycle look at cells that changed outside a swap.
  static void reportChange();
  /// Has the turn cycle go to a verdict because the seconds or a bomb timer ran out.
  static void reportTimeOver();
  /// Holds the end of the turn back until the matching `endPending`. For whatever is under way
  /// and will still change the board or the goals.
  static void beginPending() { ++pendingEffects; }
  static void endPending();
  static bool isPending() { return pendingEffects > 0; }
  /// Whether the board waits for the player and nothing else is under way.
  static bool isAtRest();
  /// Goes on after a failure for which an offer has just granted more moves or seconds.
  static void resumeAfterReward();

  // GameSceneHint.cpp
  /// Whether any move is possible.
  static bool hasMacth();
  /// The two candies of one possible move, or none.
  static CandyList getMatchList();

  // GameScenePause.cpp
  /// Freezes every action but the pause panel's; lets them go on.
  static void _pause();
  static void _resume();

  static inline GameState STATE_OF_GAME = STATE_IDLE;
  /// The level to play. Atomic because the Java side may ask about it from another thread.
  static inline std::atomic<int> GAME_CHARPTER = 1;
  static inline std::atomic<int> GAME_LEVEL = 1;
  /// The level of the last scene built.
  static inline int this_chp = 1;
  static inline int this_level = 1;

  /// Playing frames in which nothing happened, for the hint.
  static inline int MatchCount = 0;
  /// Plain candies crushed in this move, for the praise.
  static inline int CrushCount = 0;
  /// 1 once the obstacles have had their turn in this move.
  static inline int CHECK_TIMES = 0;
  /// Praise of each kind still allowed in this move.
  static inline int TIMES_SHOW_GOOD = 1;
  static inline int TIMES_SHOW_GREAT = 1;
  static inline int TIMES_SHOW_EXCITING = 1;
  /// A swap has been paid for and its move has not ended yet.
  static inline bool moveInProgress = false;
  /// The pair of the requested or last swap.
  static inline Handle<Candy> candyStart;
  static inline Handle<Candy> candyEnd;

  // The open dialog of each kind.
  static inline DialogPaused* dialogPaused = nullptr;
  static inline DialogFail* dialogFail = nullptr;
  static inline DialogWin* dialogWin = nullptr;
  static inline DialogTarget* dialogTarget = nullptr;
  static inline DialogGuide* dialogGuide = nullptr;
  static inline DialogVideo* dialogVideo = nullptr;
  static inline DialogRate* dialogRate = nullptr;

  // The shared layers, back to front.
  static inline ColorLayer* layerIce = nullptr;
  static inline ColorLayer* layerBottom = nullptr;
  static inline ColorLayer* layerCandy = nullptr;
  static inline ColorLayer* layerBarrier = nullptr;
  static inline ColorLayer* layerMoveable = nullptr;
  static inline ColorLayer* layerStick = nullptr;
  static inline ColorLayer* layerLock = nullptr;
  static inline ColorLayer* layerAnimation = nullptr;
  static inline ColorLayer* layerAnimation_2 = nullptr;
  static inline ColorLayer* layerAnimation_3 = nullptr;
  static inline ColorLayer* layerAnimation_4 = nullptr;
  /// Holds the dialogs; while it has a child, one counts as open.
  static inline ColorLayer* layerPaused = nullptr;

  /// The bottom-left corner of cell (0, 0).
  static inline Vec2 P_Zero;
  /// Where the moves or seconds are shown.
  static inline Vec2 p_movetime;
  static inline engine::ProgressBar* progTimer = nullptr;
  static inline Sprite* sp_star0 = nullptr;
  static inline Sprite* sp_star1 = nullptr;
  static inline Sprite* sp_star2 = nullptr;
  /// The size of the goal panel.
  static inline Size size_target;

  static inline Grid<Cube> array_cube{};
  /// The candies at rest. A moving one is registered when it lands.
  static inline Grid<Candy> array_candy{};
  static inline Grid<Lock> array_lock{};
  static inline Grid<Cream> array_cream{};
  static inline Grid<Virus> array_virus{};
  static inline Grid<VirusShooter> array_virus_shooter{};
  static inline Grid<Ice> array_ice{};
  static inline Grid<Moveable> array_moveable{};
  /// All cells, by index.
  static inline Vector<Cube> list_Cube;
  /// All candies, moving or not, oldest first.
  static inline Vector<Candy> list_Candy;
  /// The queue of candies to crush.
  static inline Vector<Candy> list_CommonCrush;
  /// Where new candies enter each column; null for a column without cells.
  static inline std::array<Cube*, kBoardSide> list_TopCube3{};
  /// The walls' sprites.
  static inline std::vector<Sprite*> list_stick;
  /// The x and y of each cell index.
  static inline std::vector<Vec2> list_row_col;

 protected:
  // GameSceneTouch.cpp
  bool onTouchBegan(Vec2 location) override;
  void onTouchMoved(Vec2 location) override;
  void onTouchEnded(Vec2 location) override;
  void onTouchCancelled() override;

  // GameScenePause.cpp
  void onKeyReleased() override;

 private:
  /// A cell's place in the window, and its x and y on the board.
  struct CubePoint {
    Vec2 xy;
    Vec2 rc;
  };
  enum class TouchState { None, OnCandy, Used };
  enum class Direction { Right, Up, Left, Down };

  /// The pause and win dialogs stand in front of the others.
  static constexpr int kFrontDialogZ = 9;

  // GameScene.cpp
  static void resetTurn();
  static void resetBoard();
  /// Leaves a level that cannot be played for the chapter map.
  void refuse(const LevelFault& fault);

  // GameSceneSetup.cpp
  /// Builds the level, or answers why it cannot be played.
  std::optional<LevelFault> doInEnter();
  static void setLevelData();
  void makeLayers();
  void makeBackground();
  void makeTitleBar();
  void makeScoreBar();
  /// A point of the title bar, in fractions of its size.
  Vec2 titlePoint(float fromLeft, float fromTop) const;

  // GameSceneBoard.cpp
  /// The highest and the lowest y among cell indexes.
  static int getMaxCol(const std::vector<int>& cells);
  static int getMinCol(const std::vector<int>& cells);
  static std::vector<CubePoint> makeCubePoints();
  void makeCubes();
  /// Candies and obstacles, with at least one possible move.
  std::optional<LevelFault> makeOpeningBoard();
  /// A candy on every cell that can take one. False when some candy found no colour that completes
  /// no line; the board must then be dealt again.
  bool fillMap() const;
  /// Leaves the cell's marks to whatever takes the candy's place.
  static void removeCandy(const Cube* cube);
  /// Nothing when every colour would complete a line with the candies that stand round the cell.
  static std::optional<int> getRandomColor(const Cube* cube);

  // GameSceneOutline.cpp
  /// The outer corners, the inner corners and the straight pieces.
  void makeAutoBorder_Out90();
  void makeAutoBorder_In90();
  void makeAutoBorder_Heng();
  template <class Test>
  void makeBorders(std::initializer_list<BorderPiece> pieces, Test belongs);
  void makeBorder(const Cube* cube, const BorderPiece& piece);
  /// The walls.
  static void makeStick();

  // GameSceneContent.cpp
  static void setBarrier();
  static void makeBarrierNew(Node* node, int cell, BarrierType code);
  static void giveGift();
  static void setScoreGoal();
  void makeGoalPanel();
  static void markSpawnCells();
  static void makePortals();
  static void setBombTimers();
  static void markFruitExits();

  // GameSceneTurn.cpp
  void updatePlaying();
  static bool crushCheckDue();
  static bool hasChange();
  void runCrushCheck();
  void takeUpChange();
  /// Paces specials that go off one at a time, and notes when the last has settled.
  void paceVolley(bool& running, bool& mayFireNext, bool allFired) const;
  /// Once per move; answers whether it took place.
  static bool runObstacleTurn();
  static void takeVerdict();
  /// Ends the move, and opens the board unless it has to be shuffled or a bomb timer runs out.
  static void playOn();
  static void endMove();
  void runFallPhase();
  void runFallStep();
  /// Offers every loose candy a way down, from the bottom up, and then refills the columns.
  static void makeAllFallX();

  // GameSceneEnding.cpp
  void showFailure();
  static void showSuccess();

  // GameSceneTouch.cpp
  static bool takesTouches();
  static Direction getDirection(Vec2 d);
  static Cube* getEndCube(const Cube* cube, Direction direction);
  /// The pair moves towards the wall between them, and back.
  static void bumpPair(Direction direction);
  /// Notes that the board was touched.
  void setSelFrame();

  // GameSceneHint.cpp
  void advanceHintTimer();
  /// Starts and stops the hint's pulse.
  void makeSway();
  void stopSway();
  static void shuffleBoard();
  /// Counts a shuffle and announces it.
  static void NoMoreMatch();
  static void flyCandy();
  static void swapTwoCandy(Candy* a, Candy* b);
  void praise() const;
  static void makePraise(const Praise& kind, Vec2 position);

  // GameScenePause.cpp
  void AddSpriteButton(std::string_view name);
  static void showPause();

  static inline CubeList visibleCubes;
  /// The visible cells of each column, top first.
  static inline CubeList list_Cube_Row0, list_Cube_Row1, list_Cube_Row2, list_Cube_Row3,
      list_Cube_Row4, list_Cube_Row5, list_Cube_Row6, list_Cube_Row7, list_Cube_Row8;
  static constexpr std::array columnLists{&list_Cube_Row0, &list_Cube_Row1, &list_Cube_Row2,
                                          &list_Cube_Row3, &list_Cube_Row4, &list_Cube_Row5,
                                          &list_Cube_Row6, &list_Cube_Row7, &list_Cube_Row8};
  /// The nodes whose actions the pause has frozen.
  static inline Vector<Node> listOfRunningNodes;
  static inline int pendingEffects = 0;
  /// Play has not begun yet, and a gift may have taken the opening board's only move away.
  static inline bool deadBoardTestDue = false;

  ColorLayer* layerBg = nullptr;
  ColorLayer* layerBorder = nullptr;
  ColorLayer* layerCube = nullptr;
  Sprite* spTitleTop = nullptr;
  Vec2 posCenter;
  Vec2 posPauseButton;
  Vec2 posTouchBegan;
  Vec2 posTouchMoved;
  TouchState touchState = TouchState::None;
  int updateCount = 0;
  bool isSwaying = false;
  bool isGuideBoard = false;
  /// The last fall step left a cell that looks fillable and that nothing can fill.
  bool fallStalled = false;
  /// An offer was made in this attempt.
  bool offerShown = false;
  bool canPlayVideo = false;
  bool rateDone = false;
};
