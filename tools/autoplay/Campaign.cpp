/*
 * Plays a list of attempts in child processes and prints their outcomes from the parent. A child
 * plays its attempt and sends the Outcome back as JSON text; the parent decodes it, or makes up an
 * outcome for a child that died, then prints and counts it. The game is built once, before the
 * children are started, so each begins with its own copy of that fresh state.
 */
#include "autoplay/Campaign.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <iostream>

#include "autoplay/Children.h"

namespace autoplay {

// These stand outside the unnamed namespace so that the JSON library finds them through the types'
// own namespace. A field added to Outcome must be listed as well, or it reaches the parent with
// its default value.
NLOHMANN_JSON_SERIALIZE_ENUM(Result, {{Result::Won, "won"},
                                      {Result::Lost, "lost"},
                                      {Result::Left, "left"},
                                      {Result::Refused, "refused"},
                                      {Result::Stuck, "stuck"},
                                      {Result::Fault, "fault"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Outcome, result, reason, moves, score, stars, frames,
                                   longestSwap, longestCascade, shuffles, shownGoalsMet)

namespace {

// Without `replace`, text that is not valid UTF-8 would make `dump` throw, and the child would die
// instead of answering.
std::string encode(const Outcome& outcome) {
  // A reason may quote a damaged level file.
  return nlohmann::json(outcome).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Only a finished child's text is JSON. For the others it tells how the child ended, and the
// counts stay 0; both results count as failures.
Outcome decode(const ChildReport& report) {
  if (report.end == ChildReport::End::Finished) return nlohmann::json::parse(report.text);
  return {.result = report.end == ChildReport::End::Hung ? Result::Stuck : Result::Fault,
          .reason = "the game died: " + report.text};
}

void print(const Attempt& attempt, const Outcome& outcome) {
  // The names are picked by the enum's value, so `kPlayerNames` must keep the order of PlayerKind.
  const char* player = kPlayerNames[static_cast<std::size_t>(attempt.player)];
  const nlohmann::ordered_json line{
      {"chapter", attempt.level.chapter},
      {"level", attempt.level.level},
      {"seed", attempt.seed},
      {"player", player},
      {"result", outcome.result},
      {"moves", outcome.moves},
      {"score", outcome.score},
      {"stars", outcome.stars},
      {"frames", outcome.frames},
      {"longest_swap", outcome.longestSwap},
      {"longest_cascade", outcome.longestCascade},
      {"shuffles", outcome.shuffles},
      {"shown_goals_met", outcome.shownGoalsMet},
  };
  // `endl` flushes, so whoever reads the output gets each line as soon as its attempt is reported.
  std::cout << line << std::endl;
  if (outcome.reason.empty()) return;
  std::cerr << attempt.level.chapter << ':' << attempt.level.level << " seed " << attempt.seed
            << ' ' << player << ", frame " << outcome.frames << ": " << outcome.reason << '\n';
}

/// One line on a terminal that is written over and over.
void showProgress(const std::string& text) {
  // Returns to the start of the line and erases it before writing. An error stream that is not a
  // terminal gets none of this.
  if (isatty(STDERR_FILENO)) std::cerr << "\r\033[K" << text << std::flush;
}

}  // namespace

bool runCampaign(const Options& options) {
  Game game({.assetsFolder = options.assets, .screenSize = options.screenSize});
  const std::vector<Attempt> attempts = options.attempts();
  int failures = 0;
  // The first function runs in a child, so what it does to `game` never reaches the parent. The
  // second runs in the parent, which is why it can count failures.
  runInChildren(
      attempts.size(), options.jobs,
      [&](std::size_t index) { return encode(play(game, attempts[index])); },
      [&](std::size_t index, const ChildReport& report) {
        const Outcome outcome = decode(report);
        failures += outcome.isFailure();
        // The progress line is wiped first, or the outcome would be printed onto its end.
        showProgress("");
        print(attempts[index], outcome);
        showProgress(std::to_string(index + 1) + " of " + std::to_string(attempts.size()) +
                     " played, " + std::to_string(failures) + " stuck or faulty");
      });
  showProgress("");
  return failures == 0;
}

}  // namespace autoplay
