/*
 * Runs the campaign that the command line asks for and then, if a folder for them was given, saves
 * the shots. The exit code is a failure when the campaign returns false or an exception arrives
 * here.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "autoplay/Campaign.h"
#include "autoplay/Options.h"
#include "autoplay/Shots.h"

int main(int argc, char** argv) try {
  CLI::App command("Plays levels of Zembrovalia without a window; one JSON line per attempt.");
  autoplay::Options options;
  options.declare(command);
  // The macro returns from main itself on a parse error or a request for help.
  CLI11_PARSE(command, argc, argv);

  const bool sound = autoplay::runCampaign(options);
  // Last, because drawing starts threads, after which the process must not be forked.
  if (!options.shots.empty()) autoplay::saveShots(options);
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "autoplay: " << error.what() << '\n';
  return EXIT_FAILURE;
}
