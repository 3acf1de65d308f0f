/*
 * Sets up small boards from text sketches, sets off line specials, bombs and colour bombs on them,
 * and compares the board and the game's counters with what is expected. The tests of a blast's
 * shape lay ice under a whole field and read the shape from where the ice has gone. Others let a
 * move run to its end, or step through the frames when the order of the hits matters.
 */
#include <gmock/gmock.h>

#include "specials/BombCrush.h"
#include "specials/HengShuCrush.h"
#include "support/TestBoard.h"

namespace {

constexpr int kField = 7;
using Pieces = std::vector<std::pair<At, std::string>>;

/// Bare ice records where a blast has been.
Sketch iceFieldWith(const Pieces& pieces) {
  // A sketch lists its rows from the top, while y counts from the bottom, so a piece at {4, 2}
  // goes into row 7 - 1 - 2 = 4.
  std::vector<std::vector<std::string>> signs(kField, std::vector<std::string>(kField, "."));
  for (const auto& [at, sign] : pieces) signs[kField - 1 - at.y][at.x] = sign;
  Sketch rows(kField);
  for (int row = 0; row < kField; ++row) {
    for (const std::string& sign : signs[row]) rows[row] += sign + '_';
  }
  return rows;
}

// Draws an x where the ice has gone and a dot where it is left. Only the end of the sign counts,
// so whatever candy lies on a cell makes no difference.
Sketch clearedIce(const TestBoard& board) {
  Sketch rows(kField);
  for (int y = 0; y < kField; ++y) {
    for (int x = 0; x < kField; ++x) {
      rows[kField - 1 - y] += board.sign({x, y}).ends_with('_') ? '.' : 'x';
    }
  }
  return rows;
}

TEST(Blasts, ReachTheirCells) {
  // Dragging the lower red candy up swaps it with the blue one and completes a line of three reds
  // in the middle row, with the special at the centre of the field, {3, 3}. The line's own three
  // cells lose their ice as well, which is why the column case shows xxx in its middle row.
  const auto inLine = [](const char* special) {
    return Pieces{{{2, 3}, "R"}, {{3, 3}, special}, {{4, 3}, "B"}, {{4, 2}, "R"}};
  };
  // The drag to the right takes the first special to {3, 3} and the other to {2, 3}. The bomb
  // combinations are expected around the former, while two row specials also clear the column of
  // the latter, x = 2.
  const auto pair = [](const char* dragged, const char* other) {
    return Pieces{{{2, 3}, dragged}, {{3, 3}, other}};
  };
  const Drag intoLine{{4, 2}, Up};
  const Drag together{{2, 3}, Right};
  const struct {
    const char* name;
    Pieces pieces;
    Drag drag;
    Sketch cleared;
  } cases[] = {
      {"row",
       inLine("R-"),
       intoLine,
       {".......", ".......", ".......", "xxxxxxx", ".......", ".......", "......."}},
      {"column",
       inLine("R|"),
       intoLine,
       {"...x...", "...x...", "...x...", "..xxx..", "...x...", "...x...", "...x..."}},
      {"bomb",
       inLine("R*"),
       intoLine,
       {".......", "...x...", "..xxx..", ".xxxxx.", "..xxx..", "...x...", "......."}},
      {"two of one line",
       pair("R-", "B-"),
       together,
       {"..x....", "..x....", "..x....", "xxxxxxx", "..x....", "..x....", "..x...."}},
      {"two bombs",
       pair("R*", "B*"),
       together,
       {"..xxx..", ".xxxxx.", "xxxxxxx", "xxxxxxx", "xxxxxxx", ".xxxxx.", "..xxx.."}},
      {"two colour bombs", pair("K", "K"), together, Sketch(kField, "xxxxxxx")},
      {"bomb and row",
       {{{2, 3}, "R-"}, {{3, 3}, "B*"}, {{3, 4}, "Y"}, {{3, 2}, "P"}},
       together,
       {".......", ".......", "xxxxxxx", "xxxxxxx", "xxxxxxx", ".......", "......."}},
      {"bomb and row beside a box, which keeps its candy",
       {{{2, 3}, "R-"}, {{3, 3}, "B*"}, {{3, 4}, "Y^"}, {{3, 2}, "P"}},
       together,
       {".......", ".......", "xxx.xxx", "xxxxxxx", "xxxxxxx", ".......", "......."}},
      {"bomb and row beside a boxed column special, which keeps its direction",
       {{{2, 3}, "R-"}, {{3, 3}, "B*"}, {{3, 4}, "Y|^"}, {{3, 2}, "P"}},
       together,
       {"...x...", "...x...", ".......", "xxxxxxx", "xxxxxxx", "...x...", "...x..."}},
      {"bomb and column",
       {{{2, 3}, "R|"}, {{3, 3}, "B*"}, {{4, 3}, "Y"}},
       together,
       Sketch(kField, "..xxx..")},
      {"one special sets off the next",
       {{{2, 3}, "R-"}, {{3, 3}, "B|"}, {{4, 3}, "Y|"}},
       together,
       {"..x.x..", "..x.x..", "..x.x..", "xxxxxxx", "..x.x..", "..x.x..", "..x.x.."}},
  };
  for (const auto& [name, pieces, drag, cleared] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = iceFieldWith(pieces)});
    board.play(drag);
    EXPECT_EQ(clearedIce(board), cleared);
    // The same for every case: a chain of blasts costs no more moves than a single one.
    EXPECT_EQ(Flag::FLAG_GAME_MOVE_TIME, 9);
  }
}

// Each special stands at one edge of a board nine cells long, and the 1s along its way lose their
// only layer, so a 1 left over would show where the blast stopped short. Short rows come back
// filled up with #.
TEST(Blasts, ALineFromOneEdgeReachesTheOther) {
  const struct {
    const char* name;
    Sketch before;
    Drag drag;
    Sketch after;
  } cases[] = {
      {"row",
       {"R- 1 1 1 1 1 1 1 1", "R", "B R"},
       {{1, 0}, Left},
       {". . . . . . . . .", ". # # # # # # # #", ". B # # # # # # #"}},
      {"column",
       {"R| R B", "1 # R", "1", "1", "1", "1", "1", "1", "1 # # # # G G P G"},
       {{2, 7}, Up},
       {". . . # # # # # #", ". # B # # # # # #", ". # # # # # # # #", ". # # # # # # # #",
        ". # # # # # # # #", ". # # # # # # # #", ". # # # # # # # #", ". # # # # # # # #",
        ". # # # # G G P G"}},
  };
  for (const auto& [name, before, drag, after] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = before});
    board.play(drag);
    EXPECT_EQ(board.picture(), after);
  }
}

TEST(Blasts, TakeTheOtherHalfOfTheirCombinationBeforeItCanSlideAway) {
  for (const char* pair : {"B* R*", "K K", "B* R-"}) {
    SCOPED_TRACE(pair);
    // A candy that can slide starts a fall step in the middle of the blast.
    TestBoard board({.rows = {"# 3 3 #", std::string("3 ") + pair + " 3", "# 1 . ."}});
    board.play({{2, 1}, Left});
    // These letters occur only in the pairs, so one of them in the bottom row would be a partner
    // that slid out of the blast.
    EXPECT_THAT(board.picture().back(), testing::Not(testing::ContainsRegex("[RBK]")));
  }
}

TEST(Blasts, SpreadOneCellAFrameAndWaitOutAPause) {
  TestBoard board({.rows = {"2 2 R- 2 # 2"}});
  // The crush itself takes a layer from the cream on both sides. The blast then hits one cell in
  // each frame: x = 3, 1, 0 and 5. The hole at x = 4 takes no frame of its own.
  board.candy({2, 0})->doCrush3();
  EXPECT_EQ(board.picture(), Sketch{"2 1 . 1 # 2"});
  board.step();
  EXPECT_EQ(board.picture(), Sketch{"2 1 . . # 2"});
  GameScene::STATE_OF_GAME = STATE_IDLE;
  // Five frames would be enough for the three hits that are left, so the pictures after the pause
  // show that none of these frames counted.
  board.step(5);
  GameScene::STATE_OF_GAME = STATE_PLAYING;
  for (const char* next : {"2 . . . # 2", "1 . . . # 2", "1 . . . # 1"}) {
    board.step();
    EXPECT_EQ(board.picture(), Sketch{next});
  }
}

TEST(Blasts, ABombWaitsForItsEndOnceItHasHitItsLastCell) {
  // A bomb reaches two cells away. From this corner that covers {1, 0}, {2, 0}, {0, 1}, {1, 1} and
  // {0, 2}, all with a candy.
  TestBoard board({.rows = {"B #", "G P", "R* Y G"}});
  board.candy({0, 0})->doCrush3();
  // Looks the bomb's node up afresh on each call, because the node leaves the layer when it is
  // done and a kept pointer would outlive it.
  const auto driver = []() -> const BombCrush* {
    for (Node* node : GameScene::layerAnimation->children()) {
      if (const auto* bomb = dynamic_cast<BombCrush*>(node)) return bomb;
    }
    return nullptr;
  };
  // One frame for each of its five cells, and twenty after the last.
  EXPECT_EQ(board.stepUntil([&] { return driver()->finished(); }), 5);
  EXPECT_EQ(board.stepUntil([&] { return !driver(); }), 20);
}

TEST(Blasts, EndEvenWithNoCellToHit) {
  TestBoard board({.rows = {"R* # # B-"}});
  // Both cells within the bomb's reach are holes. It has to go first, so that the row special
  // finds the only other cell of its row already empty.
  board.candy({0, 0})->doCrush3();
  board.candy({3, 0})->doCrush3();
  // More than the twenty frames that a bomb waits after its last cell.
  board.step(25);
  for (Node* node : GameScene::layerAnimation->children()) {
    EXPECT_FALSE(dynamic_cast<BombCrush*>(node) || dynamic_cast<HengShuCrush*>(node));
  }
}

TEST(Blasts, CrushThePartnerOfACombinationThoughItCouldSlideAway) {
  for (const char* pair : {"G B* R*", "G K K"}) {
    SCOPED_TRACE(pair);
    TestBoard board({.rows = {"Y 5 P", pair, "P 1 G"}});
    // Taken before the drag, this stays with the one candy, wherever the swap or a slide would
    // take it.
    const Handle<Candy> partner = board.candy({1, 1});
    board.play({{2, 1}, Left});
    EXPECT_FALSE(partner->isOnBoard());
  }
}

TEST(ColourBomb, ClearsItsColour) {
  const struct {
    const char* name;
    const char* before;
    const char* after;
    // How often a colour bomb has gone off; a refused swap leaves it at 0.
    int setOff;
  } cases[] = {
      {"that of the candy it is swapped with", "K Y # R Y B Y!", ". . # R . B .", 1},
      {"none with fruit", "K F # R", "K F # R", 0},
  };
  for (const auto& [name, before, after, setOff] : cases) {
    SCOPED_TRACE(name);
    TestBoard board({.rows = {before}});
    board.play({{0, 0}, Right});
    EXPECT_EQ(board.picture(), Sketch{after});
    EXPECT_EQ(Flag::FLAG_KING_USER, setOff);
  }
}

TEST(ColourBomb, ReachedByABlastClearsRedOrElseBlue) {
  for (const auto& [row, left] : {std::pair{"R- R| K", ". B Y"}, {"Y- Y| K", "R . Y"}}) {
    // The three candies at the end of the bottom row stand clear of both line blasts, so only the
    // colour bomb can take one. In the second case the red one stays, as the blast of yellow
    // specials turns the bomb against blue.
    TestBoard board({.rows = {row, "# # #", "# # # # R B Y"}});
    board.play({{0, 2}, Right});
    EXPECT_THAT(board.picture().back(), testing::EndsWith(left));
    EXPECT_EQ(Flag::FLAG_KING_USER, 1);
  }
}

TEST(ColourBomb, SetOffByABlastCrushesTheCandiesThatItAimedAt) {
  // The row blast sets the colour bomb off while the red candy above the swap is about to fall.
  TestBoard board({.rows = {"Y B Y G", "G R G Y", "R B R R- K"}});
  board.play({{0, 0}, Right});
  EXPECT_EQ(board.picture(), (Sketch{". . . . #", "Y . Y . #", "G B G Y G"}));
  // The three reds of the line and the one above it. The single blue is the one swapped to x = 0,
  // which the row blast hits; the other blue falls to the bottom row unharmed.
  EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_RED], 4);
  EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_BLUE], 1);
}

TEST(ColourBomb, SetOffBesideAnotherCrushesNothingThatFallsUnderTheirParticles) {
  // A particle of the first reaches the row special, whose blast sets off the second. That one
  // lists the red candy on the right again, and the first sends it a second particle: the blue
  // candy above must not fall into its place before that one arrives.
  TestBoard board({.rows = {"G Y P Y G P Y G B", "P G Y P G Y P Y R", "Y P G Y P G Y P G",
                            "K G Y G R- Y P G #", "K P G P Y P G Y #"}});
  board.candy({0, 0})->arm(COLOR_RED);
  board.candy({0, 0})->doCrush3();
  GameScene::reportChange();
  board.settle();
  // Both colour bombs have gone off and both reds are gone, the row special and the candy on the
  // right. The only blue on the board must still be there.
  EXPECT_EQ(Flag::FLAG_KING_USER, 2);
  EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_RED], 2);
  EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_BLUE], 0);
}

TEST(ColourBomb, TurnsASpecialsColourIntoSpecialsAndSetsThemOff) {
  for (const auto& [special, turned] :
       {std::pair{"K R-", "R| # R- # R* # B"}, {"K R*", "R* # R* # R* # B"}}) {
    TestBoard board({.rows = {special, "#", "#", "R # R # R* # B"}});
    board.drag({{0, 3}, Right});
    // The colour bomb was dragged to {1, 3}. Its cell empties when the reds below have turned but
    // none has gone off yet, so this is the moment to look at them.
    board.stepUntil([&] { return board.sign({1, 3}) == "."; });
    EXPECT_EQ(board.picture().back(), turned);
    board.settle();
    // The three in the bottom row and the special that was swapped.
    EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_RED], 4);
  }
}

TEST(ColourBomb, WithASpecialSetsOffOneThatFallsWhenItsTurnComes) {
  // The row special goes off first and sets off the other colour bomb, against blue. Nothing falls
  // while that one's particles fly; the near blue candy leaves a hole that only a slide can fill,
  // and once the far one's particle has landed the column special slides into it just as its turn
  // comes.
  TestBoard board({.rows = {"K Y- G P K", "P G Y # #", "G P G B G", "B G P G P"}});
  board.play({{0, 3}, Right});
  EXPECT_EQ(board.picture(), (Sketch{". . . . .", ". G . # #", "P P G . .", "G G P G P"}));
  // The row special and the candy that was turned into the column special. The two blues are the
  // targets of the other colour bomb.
  EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_YELLOW], 2);
  EXPECT_EQ(Flag::FLAG_COOKIE_LIST_USER[COLOR_BLUE], 2);
}

TEST(ColourBomb, WithASpecialEndsThoughAListedCandyHasGone) {
  TestBoard board({.rows = {"K R- # #", "# # # R"}});
  board.land({{0, 1}, Right});
  // Takes away the only other red while the colour bomb still has it on its list. If the bomb
  // waited for that candy, the board would not come to rest.
  board.candy({3, 0})->doCrush3();
  board.settle();
  EXPECT_EQ(board.picture(), (Sketch{". . # #", "# # # ."}));
}

}  // namespace
