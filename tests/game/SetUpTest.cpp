/*
 * Checks what entering a level leaves behind: the deal, obstacles, portals, goals, gifts, outline
 * and position, and which levels are turned away. Some tests draw a level, put its line in place
 * with overrideLevel and enter it with a seed, so the dealt board can be read before a move is
 * made; the others let TestBoard set the level up. Much of the game's state is static (Flag,
 * GameSwap, KingCrush, MoveBonus, DialogGift), so a test plants values there before the level is
 * entered, and reads the results from the same places afterwards.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/LevelScene2.h"
#include "autoplay/Swaps.h"
#include "board/GameSwap.h"
#include "dialogs/DialogGift.h"
#include "specials/KingCrush.h"
#include "specials/MoveBonus.h"
#include "support/Screen.h"
#include "support/TestBoard.h"

namespace {

using autoplay::Game;

// A square with no cell hidden. Where a Game enters the level instead of a TestBoard, the letters
// give just the shape and the colours come from the deal.
const Sketch kFullBoard(kBoardSide, std::string(kBoardSide, 'R'));

/// The level's line with some of its obstacle groups filled in by hand.
std::string withObstacles(const DrawnLevel& level,
                          const std::map<BarrierType, std::string>& cells) {
  // Groups stand in the order of their enum values, joined by '#'. A group that is not listed
  // still needs its place, filled with "888", or the groups after it would shift to another type.
  std::string groups;
  for (int group = 0; group <= BARRIER_UNUSED2; ++group) {
    const auto listed = cells.find(static_cast<BarrierType>(group));
    groups += (group > 0 ? "#" : "") + (listed == cells.end() ? "888" : listed->second);
  }
  // The find takes the first match in the line, so the drawn text of the field must not occur in
  // an earlier one. The new text may be longer or shorter than the old.
  std::string line = level.line();
  const std::string drawn = Flag::split(line, "__").at(FIELD_BARRIERS);
  return line.replace(line.find(drawn), drawn.size(), groups);
}

// A second deal keeps the locked candies, and no new candy lines up with them on any side.
TEST(SetUp, DealsABoardWithAMoveAndNoLine) {
  // The '!' marks a locked candy, whose colour the deal has to work around. The first case tries a
  // hundred seeds, the second the one seed that its comment speaks of.
  const struct {
    Sketch rows;
    int firstSeed;
    int lastSeed;
  } cases[] = {
      {{"R R R! R!", "R R R R!", "R! R! R! R"}, 0, 99},
      // On seed 31 a deal meets a cell where each of the three colours would complete a line.
      {{"R! R R! R R! R", "R! R! R! R R! R!", "R R R! R! R! R!", "R R! R R R! R!",
        "R! R! R! R R R!", "R! R R R! R! R"},
       31,
       31},
  };
  // One game enters the level again for each seed, so a deal also has to cope with what the one
  // before it left.
  Game game({});
  for (const auto& [rows, firstSeed, lastSeed] : cases) {
    const DrawnLevel level{.rows = rows, .spareRow = false, .colors = 3};
    overrideLevel(level.id, level.line());
    for (int seed = firstSeed; seed <= lastSeed; ++seed) {
      SCOPED_TRACE(seed);
      ASSERT_TRUE(game.enter(level.id, seed));
      const autoplay::BoardView view = autoplay::lookAtBoard();
      EXPECT_FALSE(autoplay::workingSwaps(view).empty());
      for (const Cube* cube : GameScene::getVisibleCubeList()) {
        // The level is drawn with three colours, so a fourth must not turn up.
        EXPECT_THAT(view.tiles[cube->index()].piece.color, testing::AnyOf(0, 1, 2));
        // Asked from each visible cell in turn, so a line is found whichever way it runs.
        EXPECT_THAT(autoplay::linesThrough(view, cube->index()).cells, testing::IsEmpty());
      }
    }
  }
}

// Cell 0 is in both ice groups and shows '='. Cells 1 and 2 show '_', ice from one group; cell 1
// keeps its lock as well, but cell 2 does not become a shooter. Cell 3 takes the lock and not the
// cream. Cell 4 shows one obstacle of its two, and cell 5, listed once, is a shooter.
TEST(SetUp, TheFirstObstacleListedForACellHoldsAndIceCountsOnce) {
  Game game({});
  const DrawnLevel level{.rows = kFullBoard};
  overrideLevel(level.id, withObstacles(level, {{BARRIER_ICE_XIA, "0~2"},
                                                {BARRIER_ICE_SHANG, "0"},
                                                {BARRIER_LOCK, "1,3"},
                                                {BARRIER_CREAM1, "3,4"},
                                                {BARRIER_MOVEABLE, "4"},
                                                {BARRIER_VIRUS_SHOOTER, "2,5"}}));
  ASSERT_TRUE(game.enter(level.id, 1));
  // The dots of the pattern stand for whatever colour was dealt; the marks after them are what is
  // tested.
  EXPECT_THAT(autoplay::sketch(autoplay::lookAtBoard(), 6, 1)[0],
              testing::MatchesRegex(".= ._! ._ .! 5 S"));
  // Cells 0, 1 and 2 have ice. Counting cell 0 once for each of its groups would give 4.
  EXPECT_EQ(Flag::FLAG_BRICK_TARGET, 3);
  // A full board counts 81 cells at 200 points each. Cells 4 and 5 hold an obstacle in place of a
  // candy, which leaves 79, or 15800 points.
  EXPECT_EQ(Flag::FLAG_SCORE_TARGET, 200 * 79);
}

// The middle cell b receives from a and sends to c, so its link must be c and not a. The second
// case lists the pairs the other way round, which shows that the later pair does not overwrite the
// link or the mark.
TEST(SetUp, ACellInTwoPortalPairsIsBothEndsAndLinkedToWhereItSends) {
  const At a{0, 0}, b{1, 0}, c{2, 0};
  const struct {
    const char* name;
    std::vector<std::pair<At, At>> portals;
    At shared;
    At linked;
  } cases[] = {
      {"a chain", {{a, b}, {b, c}}, b, c},
      {"a chain listed from its end", {{b, c}, {a, b}}, b, c},
  };
  for (const auto& [name, portals, shared, linked] : cases) {
    SCOPED_TRACE(name);
    const TestBoard board({.rows = {"R B Y"}, .portals = portals});
    EXPECT_EQ(board.cube(shared)->hasWhat, HAS_CHUAN_INOUT);
    EXPECT_EQ(Cube::getLinkedCube(board.cube(shared)), board.cube(linked));
  }
}

// Both levels have the same full board, so the id alone makes the difference: level 10 asks for
// 1000 points, level 11 for 81 cells at 200 each, or 16200.
TEST(SetUp, TheScoreGoalIsSmallOnTheFirstTenLevels) {
  for (const auto& [id, goal] : {std::pair{autoplay::LevelId{1, 10}, 1000}, {{1, 11}, 81 * 200}}) {
    const TestBoard board({.rows = kFullBoard, .scoreGoal = std::nullopt, .id = id});
    EXPECT_EQ(Flag::FLAG_SCORE_TARGET, goal);
  }
}

TEST(SetUp, AGiftTurnsCandiesOfItsColourIntoSpecials) {
  Game game({});
  const DrawnLevel level{.rows = kFullBoard};
  overrideLevel(level.id, level.line());
  for (const auto& [gift, piece] : {std::pair{GIFT_BOMB, autoplay::Piece{TYPE_BOMB, COLOR_BLUE}},
                                    {GIFT_KING, {TYPE_KING, COLOR_KING}}}) {
    // These fields are static and are read while the level is set up, so they have to be in place
    // before enter().
    DialogGift::type_gift = gift;
    DialogGift::type_color = COLOR_BLUE;
    DialogGift::type_num = 2;
    ASSERT_TRUE(game.enter(level.id, 1));
    // Tiles are compared by type and colour together. A bomb keeps the blue of the candy it
    // replaces, while a king has a colour of its own.
    EXPECT_EQ(std::ranges::count(autoplay::lookAtBoard().tiles, piece, &autoplay::Tile::piece), 2);
  }
}

// Take a deal of R R! B R. Its one move swaps the last two candies to line up three reds. A king
// put on the first cell breaks that line, and its one neighbour is locked, so it cannot be swapped
// either and no move is left.
TEST(SetUp, AnOpeningBoardThatAGiftLeavesWithoutAMoveIsShuffledAtOnce) {
  Game game({});
  const DrawnLevel level{.rows = {"R R! B R"}, .spareRow = false};
  overrideLevel(level.id, level.line());
  // Which candy becomes the king depends on the seed and the colour, so the loop searches for a
  // pair that kills the board. The bound of 100 makes a search without success fail instead of
  // running for ever.
  for (int seed = 0;; ++seed) {
    ASSERT_LT(seed, 100) << "no gift took the only move away";
    DialogGift::type_gift = GIFT_KING;
    DialogGift::type_color = seed % kColorCount;
    DialogGift::type_num = 1;
    ASSERT_TRUE(game.enter(level.id, seed));
    // A move is still there, so this seed shows nothing and the next one is tried.
    if (!autoplay::workingSwaps(autoplay::lookAtBoard()).empty()) continue;
    while (GameScene::STATE_OF_GAME != STATE_PLAYING) game.step();
    // The check for a move comes with play itself, so one more frame is needed before the shuffle
    // is counted.
    game.step();
    EXPECT_EQ(Flag::TIMES_NO_MORE_MATCH, 1);
    break;
  }
  // The gift is static and would otherwise still be set for a test that runs later in this
  // process.
  DialogGift::type_num = 0;
}

TEST(SetUp, NoRequestLeaksInFromTheLastLevel) {
  {
    // The swap driver's first frame would drop a left-over request unseen.
    Game game({});
    // Both flags are set in one chained assignment. No frame is stepped before they are read, so
    // createScene() itself must have cleared them.
    Flag::FLAG_TIME_OVER = GameSwap::flag_swap = true;
    const Handle<Scene> scene = GameScene::createScene();
    EXPECT_FALSE(Flag::FLAG_TIME_OVER);
    EXPECT_FALSE(GameSwap::flag_swap);
  }
  // Every goal is met, so a verdict after a swap that crushes nothing would win the level.
  TestBoard board({.rows = {"R B"}, .scoreGoal = 0}, [](Game&) {
    // These are left-overs of a level that broke off: requests raised, the sound switched off, a
    // king in flight and entries in both lists. The checks below need them gone once the board is
    // ready.
    Flag::FLAG_TIME_OVER = GameSwap::flag_swap = true;
    Flag::flag_bomb_sound_en = false;
    KingCrush::flying = 1;
    KingCrush::listCrush.push_back(nullptr);
    MoveBonus::listMoveBonus.emplace_back(Candy::create());
  });
  EXPECT_TRUE(Flag::flag_bomb_sound_en);
  EXPECT_TRUE(GameScene::isAtRest());
  EXPECT_FALSE(KingCrush::holdsFall());
  EXPECT_THAT(MoveBonus::listMoveBonus, testing::IsEmpty());
  // One red and one blue cannot make a line, so the candies have to end where they began.
  board.play({{0, 0}, Right});
  EXPECT_EQ(board.picture(), Sketch{"R B"});
  EXPECT_FALSE(GameScene::dialogWin);
}

// A side of n cells takes n - 1 straight pieces, so the full board has 8 for each of the tags 0,
// 2, 4 and 6, and one of each corner, 8 to 11. The second shape is 4 cells wide and 3 high, which
// gives 3 and 2. Its hole of a single cell adds one each of 12 to 15 and no straight piece.
TEST(SetUp, TheOutlineFollowsTheShape) {
  const struct {
    Sketch rows;
    /// How many pieces of each type.
    std::map<int, int> pieces;
  } cases[] = {
      {kFullBoard, {{0, 8}, {2, 8}, {4, 8}, {6, 8}, {8, 1}, {9, 1}, {10, 1}, {11, 1}}},
      {{"RRRR", "R#RR", "RRRR"},
       {{0, 3},
        {2, 3},
        {4, 2},
        {6, 2},
        {8, 1},
        {9, 1},
        {10, 1},
        {11, 1},
        {12, 1},
        {13, 1},
        {14, 1},
        {15, 1}}},
  };
  constexpr int kOutlineZ = 7;
  for (const auto& [rows, pieces] : cases) {
    const TestBoard board({.rows = rows, .spareRow = false});
    std::map<int, int> found;
    // The outline lies in a sibling of the candy layer and is known by its z-order. Comparing
    // whole maps also catches a tag that should not be there.
    for (const Node* layer : GameScene::layerCandy->parent()->children()) {
      if (layer->zOrder() != kOutlineZ) continue;
      for (const Node* piece : layer->children()) ++found[piece->tag()];
    }
    EXPECT_EQ(found, pieces);
  }
}

// Five rows are shown, so the row at height 2 is the middle one, and its cell must lie at the
// expected centre. The spare row is left out because it would be shown too. On the shorter screen
// the centre is not half the height but follows a formula of its own.
TEST(SetUp, CentresTheShownRows) {
  for (const auto& [screen, lowered] : {std::pair{Size{480, 800}, false}, {{480, 640}, true}}) {
    const TestBoard board({.rows = Sketch(5, "RBY"), .spareRow = false, .screenSize = screen});
    const float middle = lowered ? 0.51f * Flag::Win_H - 0.3f * Flag::Len : Flag::Win_H / 2;
    EXPECT_NEAR(board.cube({0, 2})->position().y, middle, 0.01);
  }
}

TEST(SetUp, RefusesALevelThatCannotBePlayed) {
  // Where one field alone rules out a move, the error names it; where it takes two together, it
  // names just the line. Three cells in a row never hold a move, since a swap only reorders the
  // same three candies.
  const struct {
    const char* name;
    autoplay::LevelId id;
    std::string line;
    const char* error;
  } cases[] = {
      {"a damaged line", {2, 3}, "20#0,0", "newdata_1.txt, line 3, field 0"},
      {"no move in its shape",
       {4, 1},
       DrawnLevel{.rows = {"RBY"}, .spareRow = false}.line(),
       "line 1, field 2 (hidden cells): the board has no possible move"},
      {"no move with its locks",
       {4, 1},
       DrawnLevel{.rows = Sketch(kBoardSide, "R!B!Y!R!B!Y!R!B!Y!")}.line(),
       "line 1, field 1 (obstacles): the board has no possible move"},
      {"no move with its walls",
       {4, 1},
       DrawnLevel{.rows = Sketch(kBoardSide, "R]~B]~Y]~R]~B]~Y]~R]~B]~Y]~")}.line(),
       "line 1, field 7 (walls): the board has no possible move"},
      // Either alone leaves a move: the wall the one on the left, the lock the one on the right.
      {"no move with its locks and walls together",
       {4, 1},
       DrawnLevel{.rows = {"R! B Y] R"}, .spareRow = false}.line(),
       "line 1: the board has no possible move"},
      {"too large for its tutorial",
       {1, 2},
       DrawnLevel{.rows = kFullBoard}.line(),
       "line 2, field"},
  };
  // In the case with both a lock and a wall, the one swap left is between the two middle cells of
  // four. Either line of three that fits in the row contains both cells, so the swap cannot
  // complete a new one.
  for (const auto& [name, id, line, error] : cases) {
    SCOPED_TRACE(name);
    Game game({});
    game.activity.setResult("level_start");
    overrideLevel(id, line);
    EXPECT_FALSE(game.enter(id, 1));
    // Two frames let a change of scene take effect before the running scene is looked at.
    game.step(2);
    // Exactly one warning is expected, so a fault must not be reported twice.
    EXPECT_THAT(game.warnings(), testing::ElementsAre(testing::HasSubstr(error)));
    EXPECT_EQ(timesCalled(game, "level_start"), 0) << "a start that never ends";
    Node* screen = engine::stage().runningScene()->children().front();
    EXPECT_TRUE(dynamic_cast<LevelScene2*>(screen));
  }
}

}  // namespace
