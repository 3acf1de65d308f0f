#include "autoplay/SwapClock.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/GameScene.h"
#include "specials/MoveBonus.h"

namespace autoplay {

// The move bonus sets its specials off one at a time, as long as that takes, and is not counted.
void SwapClock::observe(bool swapStarts) {
  // A shuffle with fewer than two candies to move has no flight.
  const bool shuffled = Flag::TIMES_NO_MORE_MATCH > shuffles_;
  shuffles_ = Flag::TIMES_NO_MORE_MATCH;
  if (swapStarts) swapFrames_ = cascadeFrames_ = 0;
  const GameState state = GameScene::STATE_OF_GAME;
  if (swapFrames_ < 0 || state == STATE_IDLE || state == STATE_PAUSE ||
      !engine::stage().isAnimating()) {
    return;
  }
  if (state != STATE_PLAYING || MoveBonus::TIMES > 0 || GameScene::isAtRest()) {
    swapFrames_ = -1;
    return;
  }
  longestSwap_ = std::max(longestSwap_, ++swapFrames_);
  // From the swap of a colour bomb with a special until the last special it made has gone off and
  // the board has fallen after it; and while a shuffle's candies are on their way.
  if (Flag::FLAG_KING_AND_SPECIAL || Flag::flag_nomorematch_state || shuffled) return;
  longestCascade_ = std::max(longestCascade_, ++cascadeFrames_);
}

}  // namespace autoplay
