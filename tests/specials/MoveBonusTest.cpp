#include <gmock/gmock.h>

#include <algorithm>

#include "specials/MoveBonus.h"
#include "support/TestBoard.h"

namespace {

TEST(MoveBonus, SpendsWhatIsLeftAndLeadsToTheWin) {
  // The winning swap clears the first two rows' six candies.
  const struct {
    const char* name;
    const char* rest;
    int limit;
    PlayMode playMode;
    int flights;
    bool specialStays = false;
  } cases[] = {
      {"a flight for each move", "Y P G Y P", 4, MODE_MOVES, 3},
      {"a flight for each five seconds begun", "Y P G Y P", 13, MODE_TIME, 3},
      {"and one for each special", "Y P- K Y P", 2, MODE_MOVES, 3},
      {"no more than there are free candies", "Y P! F", 9, MODE_MOVES, 1},
      {"none on a bare board", "#", 9, MODE_MOVES, 0},
      {"a box takes the hit for its special", "Y*^", 9, MODE_MOVES, 1, true},
      {"a timer stands still", "Y@1!", 9, MODE_MOVES, 0},
  };
  for (const auto& [name, rest, limit, playMode, flights, specialStays] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = {"R R B", "B B R", "#", rest},
                     .spareRow = false,
                     .limit = limit,
                     .playMode = playMode,
                     .scoreGoal = 0});
    board.drag({{2, 2}, Up});
    board.stepUntil([] { return MoveBonus::TIMES > 0; });
    engine::stage().backKeyReleased();
    board.settle();
    EXPECT_TRUE(GameScene::dialogWin);
    EXPECT_EQ(MoveBonus::size_movebonus, flights);
    EXPECT_EQ(board.picture().back().find_first_of("-|*K") != std::string::npos, specialStays);
  }
}

TEST(MoveBonus, TheWinsCheckSeesASpecialLeftOnTheBoard) {
  TestBoard board({.rows = {"R R B", "B B R", "#", "Y P G Y P"},
                   .spareRow = false,
                   .limit = 4,
                   .scoreGoal = 0});
  board.drag({{2, 2}, Up});
  board.stepUntil([] { return GameScene::dialogWin != nullptr; });
  Cube* cube = board.cube({0, 3});
  if (Candy* candy = std::exchange(cube->in(GameScene::array_candy), nullptr)) candy->removeXX3();
  Vector<Candy> boxed;
  boxed.emplace_back(Candy::place(GameScene::layerCandy, cube, COLOR_RED, TYPE_BOMB));
  EXPECT_THAT(autoplay::checkMoveBonus({}).value_or(""),
              testing::HasSubstr("the move bonus has left a special"));
  EXPECT_EQ(autoplay::checkMoveBonus(boxed), std::nullopt);
}

TEST(MoveBonus, TurnsPlainCandiesIntoEachKindOfSpecial) {
  // Each of the 27 plain candies gets a flight, and the specials stand until the last has come.
  // The seed is fixed, so the draws are the same on every run; fair draws would leave a kind out
  // on about one seed in 19,000.
  constexpr int kPlain = 27;
  TestBoard board({.rows = {"R R B", "B B R", "#", "Y P G Y P G Y P G", "P G Y P G Y P G Y",
                            "G Y P G Y P G Y P"},
                   .spareRow = false,
                   .limit = 1 + kPlain,
                   .scoreGoal = 0});
  const auto count = [&](char mark) {
    std::ptrdiff_t marks = 0;
    for (const std::string& row : board.picture()) marks += std::ranges::count(row, mark);
    return marks;
  };
  board.drag({{2, 4}, Up});
  board.stepUntil([&] { return count('-') + count('|') + count('*') == kPlain; });
  for (const char mark : {'-', '|', '*'}) EXPECT_GT(count(mark), 0) << "none made with " << mark;
  board.settle();
  EXPECT_TRUE(GameScene::dialogWin);
}

TEST(MoveBonus, WaitsForWhatItsLastSpecialMakes) {
  // That special is all that the bonus has, for candies on portals are not for a flight. When it
  // has gone off, the candies above it fall into a line.
  using Portals = std::vector<std::pair<At, At>>;
  const Portals underFour{{{3, 0}, {0, 0}}, {{5, 0}, {0, 1}}, {{3, 1}, {0, 3}}, {{5, 1}, {0, 4}}};
  const auto with = [&](Portals portals, At entrance, At exit) {
    portals.push_back({entrance, exit});
    return portals;
  };
  const struct {
    const char* name;
    Sketch rows;
    Portals portals;
    Sketch after;
  } cases[] = {
      {"a line of four leaves a special, which goes off",
       {"# # # R R B", "Y # # B B R", "Y # # # # #", "R- # # 5 # #", "Y # # 5 # 5", "Y # # 5 # 5"},
       underFour,
       {"# # # . . .", ". # # . . .", ". # # # # #", ". # # 4 # #", ". # # 5 # 5", ". # # 4 # 4"}},
      {"also when the colour bomb's particles have cleared the way",
       {"# # # R R B", "Y # # B B R", "Y # K # # #", "R # # 5 # #", "Y # # 5 # 5", "Y # # 5 # 5"},
       with(underFour, {3, 2}, {0, 2}),
       {"# # # . . .", ". # # . . .", ". # . # # #", ". # # 5 # #", ". # # 5 # 5", ". # # 4 # 4"}},
      {"a line of five leaves a colour bomb, which stays",
       {"Y # # R R B", "Y # # B B R", "Y # # # # #", "R- # # 5 # #", "Y # # 5 # 5", "Y # # 5 # 5"},
       with(underFour, {3, 2}, {0, 5}),
       {". # # . . .", ". # # . . .", ". # # # # #", ". # # 4 # #", ". # # 5 # 5", "K # # 5 # 5"}},
  };
  for (const auto& [name, rows, portals, after] : cases) {
    SCOPED_TRACE(name);
    TestBoard board(
        {.rows = rows, .portals = portals, .spareRow = false, .limit = 2, .scoreGoal = 0});
    board.play({{5, 4}, Up});
    EXPECT_TRUE(GameScene::dialogWin);
    EXPECT_EQ(board.picture(), after);
  }
}

TEST(MoveBonus, SetsOffASpecialThatFallsWhenItsTurnComes) {
  // The winning swap leaves a column special on the colour bomb, which goes off first, against red.
  // Its far red candy is hit last, when the fruit may already slide into the near one's cell; so
  // the fall goes on as soon as the colour bomb has left, and the special is falling into its cell
  // when its turn comes. The candies on portals are not for a flight.
  TestBoard board({.rows = {"Y Y B Y # #", "B B Y # # #", "# # K # F #", "# # # R # #",
                            "# # # # # G", "R # # # # G"},
                   .portals = {{{0, 0}, {5, 0}}, {{3, 2}, {5, 1}}},
                   .spareRow = false,
                   .limit = 2,
                   .scoreGoal = 0});
  board.play({{2, 4}, Up});
  EXPECT_TRUE(GameScene::dialogWin);
  EXPECT_EQ(board.picture(), (Sketch{". . . . # #", ". . . # # #", "# # . # . #", "# # # F # #",
                                     "# # # # # G", ". # # # # G"}));
}

TEST(MoveBonus, SetsOffTheSpecialsThatItMakesButNotForEver) {
  // Each of the three column specials is made again as soon as it has gone off.
  TestBoard board({.rows = {"Y| # Y| # Y| # R R B", "# # # # # # B B R"},
                   .spareRow = false,
                   .limit = 2,
                   .scoreGoal = 0});
  board.drag({{8, 0}, Up});
  board.stepUntil([&] {
    for (const int x : {0, 2, 4}) {
      Candy::makeSpecial3(GameScene::layerCandy, COLOR_YELLOW, board.cube({x, 1})->position(),
                          TYPE_SHU);
    }
    return GameScene::dialogWin != nullptr;
  });
  // The first three, and twenty made by the bonus; the last three stay, and the win's check lets
  // them.
  EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_YELLOW], 3 + 20);
  EXPECT_EQ(board.picture().front(), "Y| # Y| # Y| # . . .");
  EXPECT_EQ(autoplay::checkMoveBonus({}).value_or(""), "");
}

}  // namespace
