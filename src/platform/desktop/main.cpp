/*
 * Parses the options, launches the host and runs it until the window closes or MyExit sets quit.
 */
#include <cstdlib>

#include "platform/desktop/DesktopActivity.h"
#include "platform/desktop/GameHost.h"
#include "platform/desktop/Options.h"

int main(int argc, char** argv) {
  using namespace platform;

  std::error_code error;
  // If the link cannot be read the path is empty, and the default assets folder is then relative
  // to the working directory.
  const auto parsed =
      parseOptions({argv + 1, argv + argc}, std::filesystem::read_symlink("/proc/self/exe", error));
  const Options* options = std::get_if<Options>(&parsed);
  if (!options) return *std::get_if<ExitCode>(&parsed);

  // Declared before the activity, which keeps a reference to it.
  std::atomic<bool> quit = false;
  DesktopActivity activity(quit);
  const std::unique_ptr<GameHost> host = GameHost::launch(*options, activity, nullptr);
  if (!host) return EXIT_FAILURE;
  host->run(quit);
  return EXIT_SUCCESS;
}
