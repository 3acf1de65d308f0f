/*
 * Turns the command line into Options, or into an exit code once the help, the version or an error
 * has been printed. parseOptions first works out default folders, lets CLI11 overwrite them, and
 * only then checks the assets folder, so that a folder named by the user gets the same checks as
 * the default. Mistakes in --size travel as CLI11 exceptions and end in the same handler as
 * CLI11's own.
 */
#include "platform/desktop/Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/AssetFolder.h"
#include "engine/Log.h"
#include "state/Flag.h"
#include "state/LevelFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr ExitCode kWrongUsage = 2;
constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

// The whole text must be a number: "480" passes, while "480px", "+480" and an empty text do not.
// Both limits, 120 and 8192, are themselves allowed.
std::optional<float> parseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (side < kShortestSide || side > kLongestSide) return std::nullopt;
  return static_cast<float>(side);
}

// Splits at the first cross, so "480x800" gives 480 and 800, while "480x800x2" fails on its second
// part. Equal sides pass, but "800x480" is refused because the width may not exceed the height.
// Without a cross the whole text counts as the width and the height stays empty, which is refused
// too.
engine::Size parseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  const std::optional<float> width = parseSide(text.substr(0, cross));
  const std::optional<float> height =
      cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
  if (!width || !height || *width > *height) {
    throw CLI::ValidationError(
        "--size", "expected an upright screen such as 480x800, with sides of " +
                      std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
  }
  return {*width, *height};
}

// Tries XDG_DATA_HOME, then HOME. With neither usable the path is empty, and GameHost::launch
// warns that progress will not be saved.
fs::path defaultDataFolder() {
  // The XDG convention ignores a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    return fs::path(data) / "zembrovalia";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local/share/zembrovalia";
  }
  return {};
}

// The overload with an error code makes an unreadable path count as no folder, where the other
// would throw.
bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

/// The first level file that `folder` lacks. Without them it is some other folder, not one with a
/// few assets missing.
std::optional<std::string> missingLevelFile(const fs::path& folder) {
  const engine::AssetFolder assets(folder);
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    std::string file = level_file::name(chapter);
    if (!assets.find(file)) return file;
  }
  return std::nullopt;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Climbs from the program's folder and takes the nearest assets folder. For /opt/game/bin/play it
// tries /opt/game/bin/assets, /opt/game/assets and /opt/assets, and stops before the root. If none
// exists it still names the one beside the program, so that the error message has a path to show.
fs::path defaultAssetsFolder(const fs::path& programFile) {
  for (fs::path folder = programFile.parent_path(); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (isFolder(folder / "assets")) return folder / "assets";
  }
  return programFile.parent_path() / "assets";
}

}  // namespace

std::variant<Options, ExitCode> parseOptions(std::vector<std::string> arguments,
                                             const fs::path& programFile) {
  Options options;
  std::string assets = defaultAssetsFolder(programFile);
  std::string data = defaultDataFolder();

  CLI::App app("Zembrovalia, a match-3 game. Drag candies with the mouse; Escape goes back.",
               "zembrovalia");
  // Defaults reach only the options added after this call, so it has to come first. An option
  // given twice then takes its last value.
  app.option_defaults()->take_last();
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.screenSize = parseSize(text); },
         "The device's screen: 480x800 by default, 480x640 is a small phone")
      ->type_name("WxH");
  app.add_option("--data-dir", data, "Where progress is saved (" + data + ")")->type_name("DIR");
  app.add_option("--assets", assets, "Where the pictures, sounds and levels are")->type_name("DIR");
  app.add_flag("--verbose", options.verbose, "Write the debug log to standard error");
  app.set_version_flag("--version", "Zembrovalia " ZEMBROVALIA_VERSION);
  app.footer("./play --java [--ads gift,video,native,pop] runs the game inside its Java activity.");

  // Success and ExtrasError both derive from ParseError, so their handlers must stand before its
  // own.
  try {
    std::ranges::reverse(arguments);  // CLI11 takes them from the back.
    app.parse(arguments);
  } catch (const CLI::Success& answer) {
    // Help and version requests arrive here as exceptions; exit prints the answer and returns the
    // code for it.
    return app.exit(answer);
  } catch (const CLI::ExtrasError&) {
    // CLI11's own message names them last first.
    const std::vector<std::string> extras = app.remaining();
    engine::logError("The following argument%s not expected: %s (see --help)",
                     extras.size() == 1 ? " was" : "s were", joined(extras).c_str());
    return kWrongUsage;
  } catch (const CLI::ParseError& mistake) {
    engine::logError("%s (see --help)", mistake.what());
    return kWrongUsage;
  }

  if (!isFolder(assets)) {
    engine::logError("no assets folder at %s (name it with --assets)", assets.c_str());
    return EXIT_FAILURE;
  }
  if (const std::optional<std::string> missing = missingLevelFile(assets)) {
    engine::logError("%s is not an assets folder: %s is missing (name one with --assets)",
                     assets.c_str(), missing->c_str());
    return EXIT_FAILURE;
  }
  options.assetsFolder = assets;
  options.dataFolder = data;
  return options;
}

}  // namespace platform
