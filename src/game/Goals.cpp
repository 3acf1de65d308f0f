/*
 * Turns the shared targets and progress in Flag into the goals of one kind. goalsOf reads the
 * values afresh on each call, so the result is a snapshot and has to be fetched again after a
 * change. The kinds with several icons go through askedFor, the others take their one icon from
 * firstIconOf.
 */
#include "game/Goals.h"

#include <array>
#include <span>

namespace {

constexpr std::array kCandyIcons{"candy0.png", "candy1.png", "candy2.png", "candy3.png",
                                 "candy4.png"};
constexpr std::array kFruitIcons{"fruit0.png", "fruit1.png"};

// The three lists run parallel by index. Targets of 0, 12, 0, 5, 0 give two goals, candy1.png and
// candy3.png, so a position in the result is not a colour.
std::vector<Goal> askedFor(std::span<const char* const> icons, const std::vector<int>& targets,
                           const std::vector<int>& done) {
  std::vector<Goal> goals;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (targets[i] > 0) goals.push_back({icons[i], targets[i], done[i]});
  }
  return goals;
}

}  // namespace

std::vector<Goal> goalsOf(TargetType type) {
  switch (type) {
    case TARGET_BRICK:
      return {{firstIconOf(type), Flag::FLAG_BRICK_TARGET, Flag::FLAG_BRICK_USER}};
    case TARGET_CANDY:
      return askedFor(kCandyIcons, Flag::FLAG_COOKIE_LIST_TARGET, Flag::FLAG_COOKIE_LIST_USER);
    case TARGET_FRUIT:
      return askedFor(kFruitIcons, Flag::FLAG_FRUIT_LIST_TARGET, Flag::FLAG_FRUIT_LIST_USER);
    case TARGET_CREAM:
      return {{firstIconOf(type), Flag::FLAG_SNOW_TARGET, Flag::FLAG_SNOW_USER}};
    case TARGET_KING:
      return {{firstIconOf(type), Flag::FLAG_KING_TARGET, Flag::FLAG_KING_USER}};
    case TARGET_SCORE:
      return {{firstIconOf(type), Flag::FLAG_SCORE_TARGET, Flag::FLAG_SCORE_USER}};
  }
  // A type that no case names has no goals, and GoalPanel::build then adds no counters.
  return {};
}

const char* firstIconOf(TargetType type) {
  switch (type) {
    case TARGET_BRICK:
      return "ice_xia.png";
    case TARGET_CANDY:
      return kCandyIcons.front();
    case TARGET_FRUIT:
      return kFruitIcons.front();
    case TARGET_CREAM:
      return "cream5.png";
    case TARGET_KING:
      return "candyking.png";
    case TARGET_SCORE:
      return "goal_score.png";
  }
  return "";
}
