#pragma once

#include "board/Cube.h"

/// Portals (chuan): the marker of one end, and the cell's role.
class Chuan {
 public:
  Chuan() = delete;

  /// `type` is CHUAN_IN or CHUAN_OUT.
  static void make(Node* parent, Cube* cell, ChuanType type);
  /// The marker, which stays for the whole level.
  static void doAction(Node* parent, Vec2 pos);
};
