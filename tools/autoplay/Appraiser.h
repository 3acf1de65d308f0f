#pragma once

#include <array>

#include "autoplay/BoardView.h"

namespace autoplay {

/// The careful player's judgement: how good a swap looks on one board.
class Appraiser {
 public:
  explicit Appraiser(const BoardView& view);

  /// Higher is better; only the differences between swaps mean anything.
  double valueOf(Swap swap) const;

 private:
  void measureFruitRoutes();
  void findHotSpots();

  double worth(const BoardView& view) const;
  double burden(const Tile& tile, int cell) const;
  double timerDanger(int timer) const;
  double prospects(const BoardView& view) const;
  double stir(const BoardView& view) const;
  double keepValue(CandyType type) const;
  bool wants(TargetType goal) const { return now_.goal == goal && !now_.shownGoalsMet; }

  BoardView now_;
  /// Only the score is left to play for.
  bool forScore_;
  /// What one hit on the ice of each cell is worth.
  std::array<double, kCellCount> iceValue_{};
  /// The effort of bringing a fruit from each cell to an exit.
  std::array<int, kCellCount> fruitRoute_{};
  /// How near each cell is to what must still be hit; 0 to 1.
  std::array<double, kCellCount> heat_{};
};

}  // namespace autoplay
