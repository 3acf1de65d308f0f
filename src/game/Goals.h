#pragma once

#include <vector>

#include "state/Flag.h"

/// One thing that the level asks the player to collect, or the points that it asks for.
struct Goal {
  /// A frame of the sheets.
  const char* icon;
  int target;
  int done;
};

/// The running level's goals of one kind, as they stand now and in the order they are shown.
/// Colours and fruit that are not asked for are left out; the other kinds always have their one.
std::vector<Goal> goalsOf(TargetType type);

/// The first icon of a kind, asked for or not. The panel takes its measures from it.
const char* firstIconOf(TargetType type);
