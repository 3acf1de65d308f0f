#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "autoplay/Campaign.h"
#include "autoplay/Options.h"

int main(int argc, char** argv) try {
  CLI::App command("Plays levels of Zembrovalia without a window; one JSON line per attempt.");
  autoplay::Options options;
  options.declare(command);
  CLI11_PARSE(command, argc, argv);

  return autoplay::runCampaign(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "autoplay: " << error.what() << '\n';
  return EXIT_FAILURE;
}
