/*
 * Checks the automatic player and the judges that watch it. One group damages a board, a counter
 * or a running level on purpose and expects the rule check, the `Ledger` or `play` to name the
 * breach. Another asks the `Appraiser` which swap it prefers on small drawn boards. The rest
 * measure swaps with `SwapClock`, compare whole printed records, and run tasks in child processes.
 * Much of the game's state is static, so the tests set and read it through `Flag` and `GameScene`.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <csignal>

#include "autoplay/Appraiser.h"
#include "autoplay/Attempt.h"
#include "autoplay/Campaign.h"
#include "autoplay/Children.h"
#include "autoplay/SwapClock.h"
#include "autoplay/Swaps.h"
#include "specials/Cream.h"
#include "specials/Moveable.h"
#include "specials/Virus.h"
#include "state/LevelFile.h"
#include "support/ScratchFolder.h"
#include "support/TestBoard.h"

namespace autoplay {
namespace {

using testing::HasSubstr;

// Each case breaks a board that is otherwise at rest and expects a phrase from the message for
// that rule. Cells count from the bottom left, so the damage falls on the red candy and its cell,
// with two yellow ones above it and an empty cell on its right.
TEST(Autoplay, TheRulesNoticeADamagedBoard) {
  const struct {
    void (*damage)(Cube*, Candy*);
    const char* breach;
  } cases[] = {
      {[](Cube* cube, Candy*) { cube->hasWhat = HAS_NOTHING; }, "mark"},
      {[](Cube* cube, Candy*) { cube->neighbour(1, 0)->isEmpty = false; }, "reserved"},
      {[](Cube* cube, Candy*) { cube->isSpBooming = true; }, "booming"},
      {[](Cube* cube, Candy*) { cube->vacate(); }, "in no cell"},
      {[](Cube* cube, Candy*) { Cream1::make(GameScene::layerBarrier, cube->position()); },
       "shares"},
      {[](Cube*, Candy* candy) {
         candy->setPosition(candy->position() + Vec2{0, 2});
       },
       "centre"},
      {[](Cube*, Candy* candy) { candy->setScale(0.9f * candy->baseScale); }, "full size"},
      {[](Cube*, Candy* candy) { candy->setVisible(false); }, "does not show"},
      {[](Cube*, Candy* candy) { candy->Included = true; }, "grouped"},
      {[](Cube* cube, Candy* candy) {
         // The yellow candy put in place of the red one completes a column of three, which a
         // resting board may not hold.
         candy->removeXX3();
         cube->in(GameScene::array_candy) = nullptr;
         Candy::place(GameScene::layerCandy, cube, COLOR_YELLOW, TYPE_COMMON);
       },
       "line of three"},
  };
  for (const auto& [damage, breach] : cases) {
    const TestBoard board({.rows = {"Y .", "Y .", "R ."}});
    damage(board.cube({0, 0}), board.candy({0, 0}));
    EXPECT_THAT(checkRestingBoard().value_or(""), HasSubstr(breach));
  }
}

TEST(Autoplay, TheRulesNoticeAnObstacleStillOnItsWay) {
  const struct {
    void (*start)(Cube* box, Cube* virus);
    const char* breach;
  } cases[] = {
      {[](Cube* box, Cube*) { box->in(GameScene::array_moveable)->doJump(); },
       "box is still jumping"},
      {[](Cube*, Cube* virus) {
         // The virus jumps to where it already is, so its place stays right and only the
         // unfinished action can be reported.
         virus->in(GameScene::array_virus)->doJumpActionX(virus->position());
       },
       "virus is still being born"},
  };
  for (const auto& [start, breach] : cases) {
    const TestBoard board({.rows = {"R R^ V"}});
    start(board.cube({1, 0}), board.cube({2, 0}));
    EXPECT_THAT(checkRestingBoard().value_or(""), HasSubstr(breach));
  }
}

TEST(Autoplay, TheLedgerNoticesASwapWithNothingLeft) {
  for (const auto& [mode, breach] :
       {std::pair{MODE_MOVES, "after the last move"}, {MODE_TIME, "after the time ran out"}}) {
    // Swapping the first two candies turns R B R R into B R R R, a swap that works, so the only
    // thing wrong with it is that nothing was left to pay for it.
    TestBoard board({.rows = {"R B R R"}, .playMode = mode});
    Ledger ledger;
    board.step();
    ledger.observe();
    EXPECT_FALSE(ledger.check());
    // One counter serves for moves and for time, by play mode. The ledger has to observe the zero
    // before the drag; otherwise it would not know that the swap came too late.
    Flag::FLAG_GAME_MOVE_TIME = 0;
    ledger.observe();
    board.drag({{0, 0}, Right});
    board.step();
    ledger.observe();
    EXPECT_THAT(ledger.check().value_or(""), HasSubstr(breach));
  }
}

TEST(Autoplay, TheLedgerNoticesAWrongCount) {
  const TestBoard board({.rows = {"R"}});
  Ledger ledger;
  for (int* counter :
       {&Flag::FLAG_GAME_MOVE_TIME, &Flag::FLAG_SCORE_USER, &Flag::FLAG_BRICK_USER,
        &Flag::FLAG_SNOW_USER, &Flag::FLAG_KING_USER, &Flag::FLAG_FRUIT_LIST_USER[1]}) {
    // Each counter is put back after its check, so that every round has a single wrong count, and
    // the clean check after the loop shows that nothing lingers.
    ++*counter;
    EXPECT_TRUE(ledger.check());
    --*counter;
  }
  EXPECT_FALSE(ledger.check());
  // The candy goes without the game counting it, while the ledger sees one red candy fewer on the
  // board.
  board.candy({0, 0})->leaveBoard();
  ledger.observe();
  EXPECT_EQ(ledger.check(), "colour 0: the game counts 0, not 1");
}

// Both rows offer a line of three, by swapping the odd candy with the one on its right. The last
// case differs: the R above the bottom row, swapped down over the B, completes five in a row.
TEST(Autoplay, TheCarefulPlayerPlaysForTheGoal) {
  // The swap in the bottom row scores less than the one in the top row.
  const struct {
    const char* name;
    Sketch rows;
    TargetType goal;
    bool takesBottom;
  } cases[] = {
      {"the score", {"G G P G", "#", "#", "R R B R"}, TARGET_SCORE, false},
      {"the score, beside cream that it does not ask for",
       {"G G P G", "#", "1", "R R B R"},
       TARGET_SCORE,
       false},
      {"ice", {"G G P G", "#", "#", "R_ R B R"}, TARGET_BRICK, true},
      {"cream", {"G G P G", "#", "1 1", "R R B R"}, TARGET_CREAM, true},
      {"fruit", {"G G P G", "#", "F", "Rv R B R"}, TARGET_FRUIT, true},
      {"a timer", {"G G P G", "#", "#", "R@2 R B R"}, TARGET_BRICK, true},
      {"a special", {"G G P G", "#", "# # R", "R R B R R"}, TARGET_BRICK, true},
  };
  for (const auto& [name, rows, goal, takesBottom] : cases) {
    BoardView view = readSketch(rows);
    view.goal = goal;
    view.movesLeft = 10;
    const Appraiser appraiser(view);
    const Swap best = std::ranges::max(workingSwaps(view), {},
                                       [&](Swap swap) { return appraiser.valueOf(swap); });
    // A `BoardView` numbers its cells row by row from the top, unlike `TestBoard`, whose row 0 is
    // the bottom. An index of `kBoardSide` or more thus means a swap that starts below the top
    // row.
    EXPECT_EQ(best.from >= kBoardSide, takesBottom) << name;
  }
}

// The first case is the control: with no mishap the same level is simply lost. A warning, a score
// that no move earned and a success without the goal must count as faults, and a board kept busy
// by a pending action as stuck, so that errors do not hide among the losses.
TEST(Autoplay, ALevelThatGoesWrongIsNeverAPlainLoss) {
  const struct {
    void (*mishap)();
    Result result;
  } cases[] = {
      {[] {}, Result::Lost},
      {[] { engine::logWarning("something is missing"); }, Result::Fault},
      {[] { Flag::FLAG_SCORE_USER = 1; }, Result::Fault},
      {[] { GameScene::STATE_OF_GAME = STATE_SUCCESS; }, Result::Fault},
      {GameScene::beginPending, Result::Stuck},
  };
  for (const auto& [mishap, result] : cases) {
    Game game({});
    const DrawnLevel level{
        .rows = {"RRRRR", "RRRRR", "RR5RR", "RRRRR", "RRRRR"}, .limit = 2, .creamGoal = 1};
    overrideLevel(level.id, level.line());
    // `play` makes the scene itself, so the test has none to work on beforehand. The call that
    // announces the level's start is the hook, and the delay lets the mishap strike while the
    // level is being played.
    game.activity.setHandler("level_start", [mishap = mishap](const auto&) {
      engine::stage().runningScene()->run(act::after(2, mishap));
      return 0;
    });
    EXPECT_EQ(play(game, {level.id}).result, result);
  }
}

TEST(Autoplay, TheCarefulPlayerWeighsGoalsAndTimersOfAnySize) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  BoardView view = readSketch({"G G P G", "#", "#", "Y Y B Y"});
  view.goal = TARGET_CANDY;
  // Any two of these wants added as ints would overflow, so the appraiser's sums must cope with
  // the full range and still rank the swaps.
  view.colorsWanted = {kLargest, kLargest, kLargest, kLargest, 0};
  view.movesLeft = kLargest;
  // Row 3 from the top, column 3: the yellow candy that swaps with the blue one to complete the
  // line.
  view.tiles[3 * kBoardSide + 3].piece.timer = 1 << 24;
  const Appraiser appraiser(view);
  const Swap best =
      std::ranges::max(workingSwaps(view), {}, [&](Swap swap) { return appraiser.valueOf(swap); });
  EXPECT_GE(best.from, kBoardSide) << "the wanted yellow one";
}

// A limit of 0 does not end the level by itself; the verdict falls with the first swap, which is
// still counted.
TEST(Autoplay, ALevelOfNoMovesIsLostAtTheFirst) {
  Game game({});
  const DrawnLevel level{
      .rows = {"RRRRR", "RRRRR", "RR5RR", "RRRRR", "RRRRR"}, .limit = 0, .creamGoal = 1};
  overrideLevel(level.id, level.line());
  const Outcome outcome = play(game, {level.id});
  EXPECT_EQ(outcome.result, Result::Lost) << outcome.reason;
  EXPECT_EQ(outcome.moves, 1);
}

/// Plays the swaps on the level, each until the board opens again or the verdict is taken, as if
/// the level had been shuffled so many times before.
SwapClock timeSwaps(const DrawnLevel& level, const std::vector<Drag>& swaps, int shuffles = 0) {
  TestBoard board(level);
  Flag::TIMES_NO_MORE_MATCH = shuffles;
  Ledger ledger;
  SwapClock clock;
  for (const Drag swap : swaps) {
    board.drag(swap);
    int frames = 0;
    // At least one frame passes before rest is asked about, so the board is not taken for finished
    // at the very start of a swap. The bound of 60 seconds' worth of frames keeps a board that
    // never rests from hanging the test.
    do {
      const int moves = ledger.moves();
      board.step();
      ledger.observe();
      // Comparing the move count from before and after the frame tells the clock in which frame a
      // move was counted.
      clock.observe(ledger.moves() > moves);
    } while (!GameScene::isAtRest() && GameScene::STATE_OF_GAME == STATE_PLAYING &&
             ++frames < 60 * kFramesPerSecond);
  }
  return clock;
}

TEST(Autoplay, TheLongestCascadeLeavesOutAVolleyAndAShuffle) {
  // Red, then blue as it falls; then a swap that slides back, which must not add to it.
  const SwapClock cascade =
      timeSwaps({.rows = {"P Y P G", "G B B Y", "R R B R"}}, {{{2, 0}, Right}, {{0, 0}, Right}});
  // The first swap makes R R R B at the bottom. The reds go, the columns fall to G B B B, and the
  // blues go too. That leaves G Y P Y, where swapping the first two gives no line.
  EXPECT_GT(cascade.longestCascade(), kFramesPerSecond);
  EXPECT_EQ(cascade.longestCascade(), cascade.longestSwap());

  // The colour bomb charges for longer than it takes to swap it, and to fall after the volley.
  const SwapClock volley =
      timeSwaps({.rows = {"K R-", "#", "#", "R # R # R* # B"}}, {{{0, 3}, Right}});
  EXPECT_LT(volley.longestCascade(), kFramesPerSecond / 2);
  EXPECT_GT(volley.longestSwap(), 3 * kFramesPerSecond);

  // Thirteen shuffles, the last of which loses; the spare row has a move and keeps them away. The
  // shuffles that came before the swap are nothing to it.
  for (const char* row : {"R B R R Y P", "R B R R"}) {
    SCOPED_TRACE(row);
    const SwapClock shuffles = timeSwaps({.rows = {row}, .spareRow = false}, {{{0, 0}, Right}});
    const SwapClock none = timeSwaps({.rows = {row}}, {{{0, 0}, Right}}, 5);
    // This reads the static count after the second run: still the 5 it was given, so the spare row
    // did keep shuffles away.
    EXPECT_EQ(Flag::TIMES_NO_MORE_MATCH, 5);
    EXPECT_EQ(none.longestCascade(), none.longestSwap());
    EXPECT_GT(shuffles.longestSwap(), none.longestSwap());
    EXPECT_EQ(shuffles.longestCascade(), none.longestCascade());
  }
}

/// The line that autoplay prints for the careful player's attempt, from the assets in `assets`
/// or else the shipped ones.
nlohmann::json printedLine(LevelId level, std::uint64_t seed,
                           const std::filesystem::path& assets = {}) {
  const Options options{.levels = {level},
                        .firstSeed = seed,
                        .lastSeed = seed,
                        .player = PlayerKind::Careful,
                        .assets = assets};
  testing::internal::CaptureStdout();
  const bool sound = runCampaign(options);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(sound) << printed;
  // This parses the whole output as one JSON value, which holds only because one level with one
  // seed prints a single record.
  return nlohmann::json::parse(printed);
}

/// The shipped assets, but for the limit of one level.
class AssetsWithLimit {
 public:
  // The shipped file stays as it is: the altered text goes into the scratch folder, which is held
  // as long as this object.
  AssetsWithLimit(LevelId level, int limit) {
    const std::filesystem::path shipped = ZEMBROVALIA_ASSETS;
    const std::string name = level_file::name(level.chapter);
    folder_.linkFilesOf(shipped, name);
    std::string text = contentsOf(shipped / name);
    std::size_t start = 0;
    // For level 5 this passes four line ends, and the added 1 steps over each, so `start` is the
    // first character of the level's own line.
    for (int line = 1; line < level.level; ++line) start = text.find('\n', start) + 1;
    // The limit is what stands before the line's first "#": a line that begins "25#" would begin
    // "2#" for a limit of 2.
    text.replace(start, text.find(level_file::kPartSeparator, start) - start,
                 std::to_string(limit));
    folder_.write(name, text);
  }

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
};

TEST(Autoplay, ThePrintedRecordLeavesOutAVolleyAndTheMoveBonus) {
  // The tutorial's last level opens with a colour bomb swapped with a column special. The careful
  // player wins it on seed 1 in two of its 25 moves; given only those two, it has no move bonus,
  // and the record must be the same.
  constexpr LevelId kLevel{1, 5};
  const nlohmann::json bonus = printedLine(kLevel, 1);
  const AssetsWithLimit twoMoves(kLevel, 2);
  const nlohmann::json none = printedLine(kLevel, 1, twoMoves.path());
  for (const nlohmann::json* line : {&bonus, &none}) {
    // These checks guard the premise: unless both runs win in two moves, comparing their records
    // says nothing about the bonus.
    ASSERT_EQ(line->at("result"), "won") << *line;
    ASSERT_EQ(line->at("moves"), 2) << *line;
  }
  ASSERT_GT(bonus.at("score"), none.at("score")) << "the move bonus scores";

  const int longestSwap = bonus.at("longest_swap");
  const int longestCascade = bonus.at("longest_cascade");
  // A swap that crushes slides and falls for a quarter of a second at least.
  EXPECT_GT(longestCascade, kFramesPerSecond / 4);
  EXPECT_LT(longestCascade, longestSwap);
  EXPECT_EQ(longestSwap, none.at("longest_swap"));
  EXPECT_EQ(longestCascade, none.at("longest_cascade"));
}

TEST(Autoplay, ChildrenShareNothingAndReportInOrder) {
  using End = ChildReport::End;
  // Each child works on its own copy, so every one reads 0 and the parent's value never moves;
  // with shared memory the later reports would show higher numbers.
  int shared = 0;
  std::vector<std::pair<End, std::string>> reports;
  const auto task = [&](std::size_t index) {
    // The first task is made the slowest, so that later ones can finish before it and the order of
    // the reports is put to the test.
    if (index == 0) usleep(50'000);
    if (index == 1) std::raise(SIGKILL);
    return std::to_string(index) + " saw " + std::to_string(shared++);
  };
  // The reports are gathered here in the parent, which is why `reports` does fill up although
  // `shared` does not change.
  runInChildren(4, 2, task, [&](std::size_t, const ChildReport& report) {
    reports.emplace_back(report.end, report.text);
  });
  using testing::Pair;
  EXPECT_THAT(reports,
              testing::ElementsAre(Pair(End::Finished, "0 saw 0"), Pair(End::Crashed, testing::_),
                                   Pair(End::Finished, "2 saw 0"), Pair(End::Finished, "3 saw 0")));
}

}  // namespace
}  // namespace autoplay
