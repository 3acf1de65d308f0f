#include <gmock/gmock.h>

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

TEST(MoveBonus, SetsOffTheSpecialsThatItMakesButNotForEver) {
  TestBoard board({.rows = {"Y| # # Y| # # Y|"}, .limit = 2, .scoreGoal = 0});
  board.dragInSpareRow();
  board.stepUntil([&] {
    for (const int x : {0, 3, 6}) {
      Candy::makeSpecial3(GameScene::layerCandy, COLOR_YELLOW, board.cube({x, 0})->position(),
                          TYPE_SHU);
    }
    return GameScene::dialogWin != nullptr;
  });
  EXPECT_GT(Flag::FLAG_COOKIE_LIST_USER[COLOR_YELLOW], 10);
}

}  // namespace
