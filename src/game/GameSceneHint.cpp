// The hint, the shuffle of a board without a move, and the praise for a long chain.

#include <limits>

#include "board/Match.h"
#include "game/GameScene.h"
#include "specials/Boom.h"

// A range of crush counts, both ends included, with the banner it earns. The counter is a
// reference into GameScene, so a praise used up here stays used up until endMove sets the counters
// back to 1.
struct GameScene::Praise {
  /// The candies crushed in the move.
  int fewest;
  int most;
  int& allowed;
  const char* frame;
};

namespace {

constexpr int kIdleFramesBeforeHint = 200;
constexpr float kShuffleSeconds = 0.75f;

// The ranges leave gaps: a count of 60 or 85 matches no row.
const std::array<GameScene::Praise, 3> kPraises{{
    {25, 49, GameScene::TIMES_SHOW_GOOD, "res_good.png"},
    {70, 79, GameScene::TIMES_SHOW_GREAT, "res_perfect.png"},
    {90, std::numeric_limits<int>::max(), GameScene::TIMES_SHOW_EXCITING, "res_excellent.png"},
}};

void flyTo(Candy* candy, Cube* target) {
  Cube* from = Candy::getCube(candy);
  from->in(GameScene::array_candy) = nullptr;
  // Moving, so that no other candy's group can take it before it has arrived.
  candy->moveState = MOVE_START;
  // All flights take the same time, and the first to land lifts flag_nomorematch_state, which has
  // held back the crush check until then.
  candy->slide(target->position() - from->position(), kShuffleSeconds, [candy, target] {
    candy->arriveOn(target, MOVE_END);
    Flag::flag_nomorematch_state = false;
    GameScene::reportChange();
    candy->makeGroupCrush3();
  });
}

}  // namespace

// The order is the preference: the first search that finds a move ends the loop. An empty list
// means that the board has no move.
CandyList GameScene::getMatchList() {
  for (const auto search : {Match::getType_King, Match::getType_Special_Special, Match::getType1,
                            Match::getType2, Match::getType3, Match::getType4}) {
    if (CandyList move = search(); !move.empty()) return move;
  }
  return {};
}

bool GameScene::hasMacth() { return !getMatchList().empty(); }

void GameScene::advanceHintTimer() {
  ++MatchCount;
  // The test is for equality, so the hint gets one chance per count: if touches are closed in that
  // frame, it waits until MatchCount has been reset and has reached 200 again.
  if (MatchCount == kIdleFramesBeforeHint && Flag::FLAG_TOUCH_SWAP_EN && !isSwaying &&
      !dialogGuide) {
    makeSway();
  }
}

void GameScene::makeSway() {
  if (Flag::FLAG_MOVE_BONUS) return;
  for (Candy* candy : getMatchList()) {
    candy->makeScaleAction();
    isSwaying = true;
  }
}

void GameScene::stopSway() {
  for (Candy* candy : list_Candy) candy->stopPulse = true;
  isSwaying = false;
}

void GameScene::shuffleBoard() {
  NoMoreMatch();
  flyCandy();
}

void GameScene::NoMoreMatch() {
  // takeVerdict fails the level once this passes 12.
  ++Flag::TIMES_NO_MORE_MATCH;
  Flag::playSound(SoundId::NoMoreMatch);
  Boom::makeBanner(layerAnimation, "nomorematch.png", Flag::windowPoint(0.5f, 0.5f))
      ->run(act::sequence(act::moveBy(0.6f, Boom::kBannerRise), act::delay(0.3f), act::remove()));
}

// Swaps random pairs until fewer than two candies are left: with seven, three pairs trade cells
// and one candy stays.
void GameScene::flyCandy() {
  CandyList pool;
  for (Candy* candy : list_Candy) {
    if (!candy->isFruit() && Cube::hasCandy(Candy::getCube(candy))) pool.push_back(candy);
  }
  // Taken now, because the loop drains the pool.
  const bool shuffles = pool.size() > 1;
  while (pool.size() > 1) {
    Flag::shuffle(pool);
    swapTwoCandy(pool[0], pool[1]);
    pool.erase(pool.begin(), pool.begin() + 2);
  }

  Flag::FLAG_TOUCH_SWAP_EN = false;
  Flag::FLAG_NO_MORE_MATCH = true;
  Flag::flag_nomorematch_state = shuffles;
  // With nothing to shuffle, no arrival will bring the next verdict.
  if (!Flag::flag_nomorematch_state) reportChange();
}

void GameScene::swapTwoCandy(Candy* a, Candy* b) {
  // Looked up before flyTo takes the first candy off its cell.
  Cube* cubeA = Candy::getCube(a);
  flyTo(a, Candy::getCube(b));
  flyTo(b, cubeA);
}

// Runs in each frame of play, so the counter is what keeps a count that stays in range from
// bringing its banner again.
void GameScene::praise() const {
  for (const Praise& kind : kPraises) {
    if (CrushCount >= kind.fewest && CrushCount <= kind.most && kind.allowed > 0) {
      makePraise(kind, posCenter);
    }
  }
}

void GameScene::makePraise(const Praise& kind, Vec2 position) {
  if (!Cube::hasSpBooming3()) Flag::playSound(SoundId::Praise);
  --kind.allowed;
  Boom::makeBanner(layerAnimation_4, kind.frame, position)
      ->run(act::sequence(act::moveBy(0.8f, Boom::kBannerRise), act::delay(0.2f),
                          act::fadeOut(0.2f), act::remove()));
}
