#pragma once

#include <cstdint>

#include "autoplay/BoardView.h"
#include "platform/headless/HeadlessRig.h"

namespace autoplay {

inline constexpr int kFramesPerSecond = 60;

struct LevelId {
  int chapter = 1;
  int level = 1;

  bool operator==(const LevelId&) const = default;
};

/// The real application on the headless devices, launched as far as its title screen.
class Game : public platform::HeadlessRig {
 public:
  /// Throws when the title screen does not come.
  explicit Game(platform::RigOptions options);

  /// Builds the level's scene; its goal plate is still to come. The same seed gives the same level.
  /// False when the game refused the level.
  bool enter(LevelId level, std::uint64_t seed);
  /// The scene that `enter` built is still the running one.
  bool isInLevel() const;

  /// A whole drag between two cells.
  void swap(Swap swap);
  static Vec2 centreOf(int cell);

 private:
  Handle<Scene> levelScene_;
};

}  // namespace autoplay
