#include "autoplay/SwapClock.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/GameScene.h"
#include "specials/MoveBonus.h"

namespace autoplay {

// The move bonus sets its specials off one at a time, as long as that takes, and is not counted.
void SwapClock::observe(bool swapStarts) {
  if (swapStarts) {
    swapFrames_ = cascadeFrames_ = 0;
    shufflesBefore_ = Flag::TIMES_NO_MORE_MATCH;
  }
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
  // The volley runs from the swap of a colour bomb with a special until the last special that it
  // made has gone off and the board has fallen after it. A shuffle comes where the board would
  // have opened: what follows it, its own cascade and the next shuffles, is no part of the swap's.
  if (Flag::FLAG_KING_AND_SPECIAL || Flag::TIMES_NO_MORE_MATCH > shufflesBefore_) return;
  longestCascade_ = std::max(longestCascade_, ++cascadeFrames_);
}

}  // namespace autoplay
