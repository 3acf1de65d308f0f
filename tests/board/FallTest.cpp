/*
 * Draws small boards as text, lets candies fall or new ones drop in, and compares the picture
 * afterwards. `pass` is the usual way to run a board through its falls; tests about timing step it
 * frame by frame instead and watch one candy's `moveState`. Sketch rows are written from the top
 * down, while cells and portal ends count from the bottom left, so {0, 0} is the start of the last
 * row. A portal is listed as its entrance, then its exit.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <regex>

#include "autoplay/Attempt.h"
#include "board/Fall.h"
#include "support/TestBoard.h"

namespace {

TEST(Fall, ClosesTheGapsThatItCan) {
  const struct {
    const char* name;
    Sketch before;
    Sketch after;
    std::vector<std::pair<At, At>> portals{};
  } cases[] = {
      {"straight, under a closed top", {"R", "B", ".", "."}, {".", ".", "R", "B"}},
      {"not over a hole", {"R", "#", "."}, {"R", "#", "."}},
      {"not through a wall", {"R~", "."}, {"R~", "."}},
      {"not from a lock or a box", {"R! # B^", ". # ."}, {"R! # ?^", ". # ."}},
      {"straight before diagonally", {"R Y", "B ."}, {"R .", "B Y"}},
      {"to the right on the left half", {"# # R #", "# . B ."}, {"# # . #", "# . B R"}},
      {"to the left from the middle on", {"####R#", "###.B."}, {"# # # # . #", "# # # R B ."}},
      {"past one wall", {"R] #", "B ."}, {".] #", "B R"}},
      {"not past a line of walls", {"R] #", "B] ."}, {"R] #", "B] ."}},
      {"not out of a corner of walls", {"R]~ #", "B ."}, {"R]~ #", "B ."}},
      {"into a cascade", {"R # #", "B # #", ". B B"}, {". # #", ". # #", "R . ."}},
      {"through a portal", {"R # .", "B # ."}, {". # R", ". # B"}, {{{0, 0}, {2, 1}}}},
      {"through two portals",
       {"R # . # .", "# # . # #"},
       {". # . # R", "# # . # #"},
       {{{0, 1}, {2, 1}}, {{2, 0}, {4, 1}}}},
      {"through a chain of portals",
       {"R # . # .", "B # # # ."},
       {". # . # R", ". # # # B"},
       {{{0, 0}, {2, 1}}, {{2, 1}, {4, 1}}}},
      {"through a chain listed from its end",
       {"R # . # .", "B # # # ."},
       {". # . # R", ". # # # B"},
       {{{2, 1}, {4, 1}}, {{0, 0}, {2, 1}}}},
      {"not from an entrance whose exit is full",
       {"R # B", ". # #"},
       {"R # B", ". # #"},
       {{{0, 1}, {2, 1}}}},
  };
  for (const auto& [name, before, after, portals] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = before, .portals = portals});
    // In the case "through a portal", the B on the entrance at the bottom left goes first, comes
    // out at {2, 1} and falls to the bottom. The R follows and stops above it, so the order in the
    // column is kept.
    board.pass();
    EXPECT_EQ(board.picture(), after);
  }
}

TEST(Fall, ComesToRestWhenAPortalKeepsFeedingAColumn) {
  // Three colours, and a portal that lifts candies from under four walls to the top of another
  // column: each candy that it carries sets three columns shifting, and they complete new lines.
  autoplay::Game game({});
  overrideLevel({4, 1},
                "11#0,0#1000#29,10,0,0,0#0,0#0__888#888#888#888#888#888#888#888#888#888#888#888#"
                "888__#__Color3__xxx__xxx__(69,2)__[22,24,32,42&]__xxx");
  // If the portal fed its column without end, the board would not open for the next move and the
  // attempt could not be won.
  EXPECT_EQ(autoplay::play(game, {.level = {4, 1}, .seed = 7}).result, autoplay::Result::Won);
}

TEST(Fall, APortalThatHasCarriedItsMostWaitsForTheNextMove) {
  TestBoard board({.rows = {"R # .", "B # ."}, .portals = {{{0, 0}, {2, 1}}}});
  // The count is set to its limit by hand, so the first pass must move nothing. That the second
  // pass moves both candies shows that the count starts afresh in between.
  board.cube({0, 0})->carried = Fall::kMostCarriedInAMove;
  board.pass();
  EXPECT_EQ(board.picture(), (Sketch{"R # .", "B # ."}));
  board.pass();
  EXPECT_EQ(board.picture(), (Sketch{". # R", ". # B"}));
}

TEST(Fall, TakesLongerTheFurtherItGoes) {
  // From two cells on, each cell takes 0.119 seconds: 0.238, 0.357, 0.476. A fall of one cell
  // takes 0.22 and the diagonal one 0.18.
  for (const auto& [rows, seconds] : {std::pair{Sketch{"R", "."}, 0.22},
                                      {Sketch{"R", ".", "."}, 0.238},
                                      {Sketch{"R", ".", ".", "."}, 0.357},
                                      {Sketch{"R", ".", ".", ".", "."}, 0.476},
                                      {Sketch{"R #", "B ."}, 0.18}}) {
    SCOPED_TRACE(seconds);
    TestBoard board({.rows = rows});
    const Candy* candy = board.candy({0, static_cast<int>(rows.size()) - 1});
    board.dragInSpareRow();
    board.stepUntil([&] { return candy->moveState == MOVE_START; });
    // It lands in the first frame by which its time has passed.
    EXPECT_EQ(board.stepUntil([&] { return candy->moveState != MOVE_START; }),
              std::ceil(seconds * 60));
  }
}

TEST(Fall, TheEndOfABounceDoesNotStopANewFall) {
  TestBoard board({.rows = {"R", ".", "1", ".", ".", "."}});
  Candy* candy = board.candy({0, 5});
  board.dragInSpareRow();
  board.stepUntil([&] { return candy->isSpringing; });
  // The candy has dropped one cell onto the cream and is still bouncing. Crushing the cream opens
  // four cells below it, a fall of 0.476 seconds or 29 frames, so after 20 frames it must still be
  // moving, even though the bounce would have ended.
  board.cube({0, 3})->setCrush();
  ASSERT_TRUE(Fall::One_StrFall3(candy));
  board.step(20);
  EXPECT_EQ(candy->moveState, MOVE_START);
  board.settle();
  EXPECT_EQ(board.sign({0, 0}), "R");
}

TEST(Refill, FillsAColumnWithoutTwoOfAColourTogether) {
  TestBoard board({.rows = Sketch(7, "."), .refills = true, .colors = 3});
  board.pass();
  const Sketch column = board.picture();
  EXPECT_THAT(column, testing::Each(testing::AnyOf("R", "B", "Y")));
  // Reaching the end means that no two neighbours in the column are equal.
  EXPECT_EQ(std::ranges::adjacent_find(column), column.end());
}

TEST(Refill, DropsInPastAWallUnderTheTopCellOnly) {
  TestBoard board({.rows = {".~", ".", ".~", "."}, .refills = true});
  board.pass();
  // New candies get past the wall below the top cell, but the one below the third cell stops them,
  // so the bottom cell stays empty.
  EXPECT_THAT(board.picture(),
              testing::ElementsAre(testing::Ne("."), testing::Ne("."), testing::Ne("."), "."));
}

TEST(Refill, FeedsATopEntranceButATopExitOnlyThroughItsPortal) {
  // New candies come in any colour: `o` stands for any candy.
  const auto filled = [](Sketch rows) {
    for (std::string& row : rows) row = std::regex_replace(row, std::regex("[^ .#]+"), "o");
    return rows;
  };
  for (const auto& [before, after] : {std::pair{Sketch{". #", "# ."}, Sketch{"o #", "# o"}},
                                      {Sketch{"R! #", "# ."}, Sketch{"o #", "# ."}}}) {
    SCOPED_TRACE(testing::PrintToString(before));
    // The portal leads from the top left cell to the bottom right one, which is the top of its own
    // column. With the entrance locked nothing passes through, and the exit must stay empty
    // instead of getting a new candy from above.
    TestBoard board({.rows = before, .portals = {{{0, 1}, {1, 0}}}, .refills = true});
    board.pass();
    EXPECT_EQ(filled(board.picture()), after);
  }
}

TEST(Refill, LetsFruitInByKindAndPeriod) {
  const struct {
    const char* row;
    int limit;
    int movesUsed;
    CandyType comes;
  } cases[] = {{". # #", 20, 1, TYPE_FRUIT0},  {". # f", 20, 1, TYPE_COMMON},
               {". # f", 20, 3, TYPE_FRUIT0},  {". # f", 21, 3, TYPE_COMMON},
               {". # f", 21, 10, TYPE_FRUIT0}, {". f f", 20, 3, TYPE_COMMON}};
  for (const auto& [row, limit, movesUsed, comes] : cases) {
    SCOPED_TRACE(testing::Message() << row << ", " << movesUsed << " of " << limit);
    // The exit, on the right, is only there for the goal to be met.
    TestBoard board({.rows = {std::string(row) + " # Gv"},
                     .refills = true,
                     .limit = limit,
                     .fruitGoals = {1, 5}});
    Flag::FLAG_GAME_MOVE_TIME = limit - movesUsed;
    Fall::topFall3();
    // The row has a single empty cell, so one candy comes in, and it is the last in the list.
    EXPECT_EQ(GameScene::list_Candy.back()->candyType, comes);
  }
}

TEST(Fruit, LeavesByAnExitThatItFallsOrIsSwappedOnto) {
  TestBoard board({.rows = {"F # R R f", ".v # # # Rv"}, .fruitGoals = {2, 2}});
  // The swap brings the R up to complete R R R and sets the fruit on the exit below. The other
  // fruit falls onto its own exit, so one of each kind is counted.
  board.play({{4, 0}, Up});
  EXPECT_EQ(board.picture(), (Sketch{". # . . .", ".v # # # .v"}));
  EXPECT_THAT(Flag::FLAG_FRUIT_LIST_USER, testing::ElementsAre(1, 1));
}

}  // namespace
