#pragma once

#include <deque>

#include "board/Candy.h"

/// Drives the blast of a bomb or a line special: it hits one cell per playing frame, and ends a
/// little after the last. It shows nothing itself.
class Blast : public Sprite {
 public:
  void update(float seconds) override;

 protected:
  /// Call it while the special is still on the board.
  void start(Node* parent, Candy* special, const CubeList& targets);
  /// Just before the driver removes itself.
  virtual void onFinished() = 0;

  /// Cells are still being hit.
  bool active() const { return !cells.empty(); }

  Handle<Candy> sourceCandy;
  Cube* sourceCube = nullptr;
  int sourceColour = COLOR_KING;

 private:
  /// Hits the front cell.
  void boom();

  std::deque<Cube*> cells;
  /// Frames since the last hit.
  int tick = 0;
};
