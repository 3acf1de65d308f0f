/*
 * Waits until the board has been at rest for a while, then makes one swap. findSwap follows the
 * guide if one is open and otherwise lists the working swaps, from which choose takes one;
 * CarefulPlayer replaces only that last step.
 */
#include "autoplay/Player.h"

#include <algorithm>

#include "autoplay/Appraiser.h"
#include "autoplay/Swaps.h"
#include "game/GameScene.h"

namespace autoplay {
namespace {

constexpr int kThinkingFrames = kFramesPerSecond * 3 / 2;

int cellOf(const Candy* candy) { return Candy::getCube(candy)->index(); }

}  // namespace

void Player::act() {
  // Any frame of unrest starts the count again, so the 90 frames must be consecutive.
  framesThought_ = GameScene::isAtRest() ? framesThought_ + 1 : 0;
  if (framesThought_ < kThinkingFrames) return;
  framesThought_ = 0;
  if (const std::optional<Swap> swap = findSwap()) game_.swap(*swap);
}

std::optional<Swap> Player::findSwap() {
  if (GameScene::dialogGuide)
    return Swap{cellOf(GameScene::candyStart), cellOf(GameScene::candyEnd)};
  const BoardView view = lookAtBoard();
  const std::vector<Swap> swaps = workingSwaps(view);
  if (swaps.empty()) return std::nullopt;
  return choose(view, swaps);
}

Swap Player::choose(const BoardView& /*view*/, const std::vector<Swap>& swaps) {
  const Swap swap = dice_.pick(swaps);
  // Half the time the drag goes the other way.
  return dice_.oneIn(2) ? swap : Swap{swap.to, swap.from};
}

Swap CarefulPlayer::choose(const BoardView& view, const std::vector<Swap>& swaps) {
  // Settles ties.
  constexpr float kWhim = 0.01f;
  const Appraiser appraiser(view);
  std::vector<double> values;
  for (const Swap swap : swaps) values.push_back(appraiser.valueOf(swap) + dice_.between(0, kWhim));
  // The values stand in the order of the swaps, so the offset of the largest is the index of its
  // swap. The list must not be empty, which findSwap sees to.
  return swaps[std::ranges::max_element(values) - values.begin()];
}

}  // namespace autoplay
