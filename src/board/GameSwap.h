#pragma once

#include "state/EngineNames.h"

class Candy;

/// Carries out the player's swap. Its update also redraws the score bar and ends a video offer that
/// has run out, in every game state.
class GameSwap : public Sprite {
 public:
  static GameSwap* create() { return engine::create<GameSwap>(); }
  static void make();

  /// `a` is the candy that the swipe started on.
  static void SwapCandy(Candy* a, Candy* b);
  /// Slides back a swap that crushed nothing.
  static void SwapReverse(Candy* a, Candy* b);

  // The combinations, in either order. The two of a bomb and a line also make the bomb plain.
  static bool Swap_KingSpecial(const Candy* a, const Candy* b);
  static bool Swap_BombHeng(Candy* a, Candy* b);
  static bool Swap_BombShu(Candy* a, Candy* b);
  static bool Swap_HengShu(const Candy* a, const Candy* b);
  static bool Swap_BombBomb(const Candy* a, const Candy* b);
  static bool Swap_KingKing(const Candy* a, const Candy* b);

  void update(float seconds) override;

  /// A swap of GameScene::candyStart and GameScene::candyEnd is requested. It waits while the game
  /// is paused.
  static inline bool flag_swap = false;
  /// A swap has begun, and has neither crushed anything nor begun to slide back.
  static inline bool isUndecided = false;
};
