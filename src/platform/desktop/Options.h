#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace platform {

/// What the command line asks for, with the defaults filled in.
struct Options {
  /// The device's screen in pixels, when it is not left to the game.
  std::optional<engine::Size> screenSize;
  std::filesystem::path assetsFolder;
  /// Empty when the user has no home to save to.
  std::filesystem::path dataFolder;
  bool verbose = false;
};

using ExitCode = int;

/// An exit code in place of the options when there is no more to do: the help, the version or one
/// line about a mistake has been printed. The assets are looked for from `programFile` upwards.
std::variant<Options, ExitCode> parseOptions(std::vector<std::string> arguments,
                                             const std::filesystem::path& programFile);

}  // namespace platform
