#pragma once

#include <vector>

#include "autoplay/Dice.h"
#include "autoplay/Game.h"

namespace autoplay {

/// Plays through touches and the back key alone. This one thinks, and then makes any swap that
/// does something.
class Player {
 public:
  Player(Game& game, std::uint64_t seed) : game_(game), dice_(seed) {}
  virtual ~Player() = default;

  /// Called before every frame.
  virtual void act();
  virtual bool takesOffers() const { return false; }

 protected:
  /// `swaps` is never empty.
  virtual Swap choose(const BoardView& view, const std::vector<Swap>& swaps);
  /// The swap that the tutorial shows, or a chosen one; none on a dead board.
  std::optional<Swap> findSwap();

  Game& game_;
  Dice dice_;

 private:
  int framesThought_ = 0;
};

/// Makes the swap that looks best for the goals.
class CarefulPlayer : public Player {
 public:
  using Player::Player;

 protected:
  Swap choose(const BoardView& view, const std::vector<Swap>& swaps) override;
};

}  // namespace autoplay
