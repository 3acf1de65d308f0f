/*
 * Plays one level from entry to end and turns what happened into an Outcome. `play` builds the
 * player, enters the level and hands both to a Referee, whose loop lets the player act, steps the
 * game and then judges the game's global state. While `judge` returns nothing the loop goes on; a
 * warning, a closing dialog, a broken rule or a stall ends it. The ledger sees a frame before the
 * dialogs are read, so the last move is counted.
 */
#include "autoplay/Attempt.h"

#include <memory>

#include "autoplay/Ledger.h"
#include "autoplay/Monkey.h"
#include "autoplay/Player.h"
#include "autoplay/Sketch.h"
#include "autoplay/SwapClock.h"
#include "autoplay/Swaps.h"
#include "game/GameScene.h"

namespace autoplay {
namespace {

constexpr int kLongestUnrest = 30 * kFramesPerSecond;
/// Between two moves, whatever the game does meanwhile.
constexpr int kLongestWait = 5 * 60 * kFramesPerSecond;
/// A rest is checked as it begins, and again now and then while it lasts.
constexpr int kFramesBetweenChecks = 80;
/// The closing dialog's entrance is played too.
constexpr int kClosingFrames = 2 * kFramesPerSecond;

// The player's dice start from the same number as the game's. Random leaves the switch and gets
// the plain Player.
std::unique_ptr<Player> makePlayer(Game& game, const Attempt& attempt) {
  switch (attempt.player) {
    case PlayerKind::Careful:
      return std::make_unique<CarefulPlayer>(game, attempt.luck());
    case PlayerKind::Monkey:
      return std::make_unique<Monkey>(game, attempt.luck());
    case PlayerKind::Random:
      break;
  }
  return std::make_unique<Player>(game, attempt.luck());
}

/// Watches a level being played and says how it ended.
class Referee {
 public:
  Referee(Game& game, Player& player) : game_(game), player_(player) {}

  Outcome watch() {
    std::optional<Outcome> outcome;
    while (!outcome) {
      playFrame();
      outcome = judge();
    }
    // After a verdict the game plays on for a while, and a warning logged then turns a win or a
    // loss into a fault. Otherwise the outcome keeps the frame count it had at the verdict.
    if (outcome->result == Result::Won || outcome->result == Result::Lost) {
      game_.draw();
      for (int frame = 0; frame < kClosingFrames && game_.isInLevel(); ++frame) playFrame();
      if (!game_.warnings().empty()) return end(Result::Fault, game_.warnings().front());
    }
    return *outcome;
  }

 private:
  void playFrame() {
    player_.act();
    game_.step();
    ++frames_;
  }

  // An empty result means play on. Warnings come first, so they outrank a win, and the test for
  // being in the level comes before its state is read.
  std::optional<Outcome> judge() {
    if (!game_.warnings().empty()) return end(Result::Fault, game_.warnings().front());
    if (!game_.isInLevel()) return end(Result::Left);
    const int movesBefore = ledger_.moves();
    ledger_.observe();
    waitingFrames_ = ledger_.moves() == movesBefore ? waitingFrames_ + 1 : 0;
    clock_.observe(ledger_.moves() > movesBefore);

    const bool offerOpen = GameScene::dialogVideo || GameScene::dialogRate;
    if (GameScene::dialogWin) return verdict(Result::Won);
    if (GameScene::dialogFail || (offerOpen && !player_.takesOffers()))
      return verdict(Result::Lost);
    if (waitingFrames_ > kLongestWait) return end(Result::Stuck, "no move for five minutes");
    // Outside of play neither the rest nor the unrest count moves, but the wait above still runs
    // out.
    if (GameScene::STATE_OF_GAME != STATE_PLAYING || !engine::stage().isAnimating()) return {};
    return GameScene::isAtRest() ? judgeRest() : judgeUnrest();
  }

  std::optional<Outcome> judgeRest() {
    unrestFrames_ = 0;
    // The old count is tested, so checks fall on frames 0, 80, 160 and so on of one rest;
    // `judgeUnrest` sets the count back for the next.
    if (restFrames_++ % kFramesBetweenChecks != 0) return {};
    if (const Breach breach = audit()) return end(Result::Fault, *breach);
    if (workingSwaps(lookAtBoard()).empty()) return end(Result::Stuck, "no swap and no shuffle");
    return {};
  }

  std::optional<Outcome> judgeUnrest() {
    restFrames_ = 0;
    // A volley of specials, a long cascade or a run of shuffles may take longer than the limit, so
    // it counts from the last sign of progress. `kLongestWait` catches progress that has no end.
    const std::pair progress{Flag::FLAG_SCORE_USER, Flag::TIMES_NO_MORE_MATCH};
    // The exchange stores the new pair and yields the old, so a change in score or shuffles
    // restarts the count at 1 in the next line.
    if (std::exchange(progress_, progress) != progress) unrestFrames_ = 0;
    if (++unrestFrames_ > kLongestUnrest) return end(Result::Stuck, "the board does not rest");
    return {};
  }

  Breach audit() const {
    const Breach breach = checkRestingBoard();
    return breach ? breach : ledger_.check();
  }

  Outcome verdict(Result result) const {
    const Breach breach = audit();
    return breach ? end(Result::Fault, "at the verdict, " + *breach) : end(result);
  }

  Outcome end(Result result, std::string reason = {}) const {
    if (!reason.empty() && game_.isInLevel()) {
      for (const std::string& row : sketch(lookAtBoard())) reason += "\n    " + row;
    }
    return {.result = result,
            .reason = std::move(reason),
            .moves = ledger_.moves(),
            .score = Flag::FLAG_SCORE_USER,
            .stars = result == Result::Won ? Flag::getStarRate() : 0,
            .frames = frames_,
            .longestSwap = clock_.longestSwap(),
            .longestCascade = clock_.longestCascade(),
            .shuffles = Flag::TIMES_NO_MORE_MATCH,
            .shownGoalsMet = shownGoalsMet()};
  }

  Game& game_;
  Player& player_;
  Ledger ledger_;
  int frames_ = 0;
  int waitingFrames_ = 0;
  int restFrames_ = 0;
  int unrestFrames_ = 0;
  SwapClock clock_;
  std::pair<int, int> progress_;
};

}  // namespace

// Seed, chapter and level act as digits of one number, so attempts that differ in them get
// different mixer seeds, short of overflow. With 9 chapters of 99 levels, seed 2, chapter 3, level
// 7 would give (2 * 10 + 3) * 100 + 7 = 2307.
std::uint64_t Attempt::luck() const {
  // The game's generator takes 32 bits, and near seeds would start it off alike.
  std::mt19937_64 mixer((seed * (kChapterCount + 1) + level.chapter) * (kLevelsPerChapter + 1) +
                        level.level);
  return mixer();
}

Outcome play(Game& game, const Attempt& attempt) {
  const std::unique_ptr<Player> player = makePlayer(game, attempt);
  if (game.enter(attempt.level, attempt.luck())) return Referee(game, *player).watch();

  // The log is read after this step, so errors logged during it count too. Exactly one makes a
  // refusal; none or several make a fault.
  game.step(kFramesPerSecond);
  const std::vector<std::string>& log = game.warnings();
  if (log.size() == 1) return {.result = Result::Refused, .reason = log.front()};
  return {.result = Result::Fault,
          .reason = "a refusal logs one error, not " + std::to_string(log.size())};
}

}  // namespace autoplay
