#pragma once

#include <bitset>

#include "autoplay/BoardView.h"

namespace autoplay {

/// What a player expects of a swap. It is a guess, not the game's rules: it knows no timing and no
/// sliding, and the cells that new candies will fill stay blank.
class Forecast {
 public:
  /// Up to the moment when the swap has gone off and the gaps have closed.
  Forecast(const BoardView& view, Swap swap);

  /// Goes on through the lines that the fallen candies make.
  void followCascades();

  const BoardView& view() const { return view_; }

 private:
  void setOffCombination(Swap swap);
  void setOffKing(int kingCell, int otherCell);
  void crushLines(int cell);
  void clearColor(int color);
  /// Hits the cells for which `reaches(right, down)` holds, counted from the centre.
  template <class Shape>
  void blast(int centre, Shape reaches);
  void blastAs(CandyType type, int centre);
  void hit(int cell);
  void crush(int cell);
  bool hitBlocker(int cell);
  void settle();
  bool drop(int cell);

  BoardView view_;
  /// Where pieces have come to rest since lines were last looked for.
  std::bitset<kCellCount> landed_;
};

}  // namespace autoplay
