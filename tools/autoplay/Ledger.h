#pragma once

#include <array>

#include "autoplay/BoardRules.h"
#include "board/Candy.h"

namespace autoplay {

/// Keeps its own count of the moves made and of all that leaves the board, to hold the game's
/// counters against; sees that a colour bomb set off by a blast crushes only its colour; and
/// remembers the candies under boxes as the move bonus begins.
class Ledger {
 public:
  /// Starts from the running level as it stands.
  Ledger();

  /// Must be called after every frame.
  void observe();
  /// Of a board at rest, and at the verdict.
  Breach check() const;

  /// The swaps that did something.
  int moves() const { return moves_; }

 private:
  /// What the goal counters should say.
  struct Counts {
    int score = 0;
    int kings = 0;
    std::array<int, kColorCount> colors{};
    std::array<int, kFruitKinds> fruit{};
  };

  void observeCandies();
  void observeMoves();
  void observeLateSwap(bool swapStarts);
  /// What a player would call cheating: a swap taken when nothing was left to play, a win with
  /// goals on the panel that are not met.
  Breach checkLateSwap() const;
  static Breach checkWin();
  void observeColourBombs();
  void observeMoveBonus();
  void bookDeparture(const Candy& candy, const CandyList& arrivals);
  void bookCrush(int color, CandyType type);

  Counts left_;
  Vector<Candy> candies_;
  /// The candies under boxes as the move bonus began.
  std::optional<Vector<Candy>> boxedAtBonus_;
  int iceAtStart_;
  int creamAtStart_;

  int moves_ = 0;
  /// The moves left, plus those made: constant until an offer or the bonus changes it.
  int allowance_;
  bool swapping_ = false;
  bool slidingBack_ = false;
  bool offerOpen_ = false;
  /// The moves or seconds had run out as the frame began.
  bool nothingLeft_ = false;
  bool swappedLate_ = false;

  /// A colour bomb set off by a blast or by the move bonus, and the cells that it aims at.
  struct Volley {
    Handle<Candy> king;
    int color;
    std::vector<const Cube*> cells;
  };
  std::vector<Volley> volleys_;
  Breach volleyBreach_;
};

}  // namespace autoplay
