#pragma once

#include <string_view>

#include "engine/Node.h"

namespace engine {

/// A particle system, emitting from the moment it is on stage and pausing with the actions.
/// One that has a duration removes itself when it has burnt out. It has random numbers of its
/// own, so it never disturbs the game's.
class Particles : public Node {
 public:
  /// A missing or damaged file gives a system that shows nothing and stays.
  static Particles* create(std::string_view file);

 protected:
  void draw(Painter& painter) const override;
};

}  // namespace engine
