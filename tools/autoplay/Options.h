#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "autoplay/Attempt.h"

namespace CLI {
class App;
}

namespace autoplay {

/// The command line.
struct Options {
  /// Has `command` fill this in as it parses.
  void declare(CLI::App& command);
  /// Level by level, and seed by seed within each.
  std::vector<Attempt> attempts() const;

  std::vector<LevelId> levels;
  std::uint64_t firstSeed = 0;
  std::uint64_t lastSeed = 0;
  PlayerKind player = PlayerKind::Careful;
  std::filesystem::path assets;
  Size screenSize{480, 800};
  int jobs = 1;
  std::filesystem::path shots;
};

}  // namespace autoplay
