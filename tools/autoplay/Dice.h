#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace autoplay {

/// A player's own luck, apart from the game's. The standard distributions differ from library to
/// library, so it uses none.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : generator_(seed) {}

  /// 0 to n - 1.
  int below(int n) { return static_cast<int>(generator_() % static_cast<std::uint64_t>(n)); }
  bool oneIn(int n) { return below(n) == 0; }
  float between(float low, float high) {
    constexpr int kSteps = 1 << 16;
    return low + (high - low) * static_cast<float>(below(kSteps)) / kSteps;
  }
  template <class List>
  auto pick(const List& list) {
    return list[below(static_cast<int>(std::size(list)))];
  }

 private:
  std::mt19937_64 generator_;
};

}  // namespace autoplay
