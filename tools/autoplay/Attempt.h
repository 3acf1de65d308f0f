#pragma once

#include <cstdint>
#include <string>

#include "autoplay/Game.h"

namespace autoplay {

enum class PlayerKind { Careful, Random, Monkey };
inline constexpr std::array kPlayerNames{"careful", "random", "monkey"};

enum class Result { Won, Lost, Left, Refused, Stuck, Fault };

/// One play of a level. The same attempt always has the same outcome.
struct Attempt {
  LevelId level;
  std::uint64_t seed = 0;
  PlayerKind player = PlayerKind::Careful;

  /// Seeds the game. It differs from level to level, and not from player to player.
  std::uint64_t luck() const;
};

struct Outcome {
  Result result = Result::Fault;
  /// Why the level was refused, stuck or faulty.
  std::string reason;
  int moves = 0;
  int score = 0;
  int stars = 0;
  int frames = 0;
  /// The most frames that the board took to open again after one swap, or to reach its verdict.
  int longestSwap = 0;
  /// The same, leaving out the frames of a colour bomb's volley and of a shuffle.
  int longestCascade = 0;
  int shuffles = 0;
  bool shownGoalsMet = false;

  /// It shows a defect of the game.
  bool isFailure() const { return result == Result::Stuck || result == Result::Fault; }
};

/// Plays to the end, and checks the board at every rest.
Outcome play(Game& game, const Attempt& attempt);

}  // namespace autoplay
