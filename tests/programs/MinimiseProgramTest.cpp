#include <gmock/gmock.h>

#include <optional>

#include "programs/Player.h"

// A window that is minimised while its button is held never hears that button's release. These
// play through that in the real window, and check that the next press is taken where and when it
// happens, as it is without the minimise.

namespace {

using engine::Vec2;
using namespace std::chrono_literals;

const Command kVerboseGame{ZEMBROVALIA_BIN "/zembrovalia", "--verbose"};

/// Long enough for a move, or a chapter map, to come.
constexpr std::chrono::seconds kAnswer{3};

/// Repeats `gesture` a few times, for a window that is not yet listening, until `answered`.
bool afterAFewTries(const std::function<void()>& gesture, const std::function<bool()>& answered) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    gesture();
    if (answered()) return true;
  }
  return false;
}

TEST(DesktopProgram, TakesTheFirstClickAfterAReleaseThatTheWindowDidNotHear) {
  Desktop desktop;
  Process game(desktop.running(kVerboseGame));
  Player player(desktop, game);
  ASSERT_TRUE(player.awaitTitleScreen()) << game.output();
  const auto clickPlay = [&] {
    desktop.letGoWhileMinimised(Player::kPlayButton);
    desktop.tap(Player::kPlayButton);
  };
  EXPECT_TRUE(afterAFewTries(clickPlay, [&] { return game.awaitText("dotPoints", kAnswer); }))
      << game.output();
}

/// What happens to the button across the minimise, and the gesture after it, from the candy.
struct Case {
  const char* name;
  void (*acrossTheMinimise)(Desktop&, Vec2 candy);
  void (*then)(Desktop&, Vec2 candy);
  /// The candy moves a cell to the right.
  bool swaps;
};

/// The pointer's way from the candy to the right, in points.
Desktop::Path rightwards(std::initializer_list<float> distances, std::chrono::milliseconds pause) {
  Desktop::Path path{.pause = pause};
  for (const float distance : distances) path.points.push_back({distance, 0});
  return path;
}

/// Its first motion is already in the next cell.
const Desktop::Path kQuickFlick = rightwards({30, 60}, 10ms);
const Desktop::Path kJump = rightwards({Player::kCellSide}, {});
const Desktop::Path kSlowDrag = rightwards({5, 10, 15, 20, 25, 30, 35, 40, 45, 50}, 40ms);

void letGo(Desktop& desktop, Vec2 candy) { desktop.letGoWhileMinimised(candy); }
void hold(Desktop& desktop, Vec2 candy) { desktop.holdThroughMinimise(candy); }
void holdAndLetGoOutside(Desktop& desktop, Vec2 candy) {
  desktop.holdThroughMinimise(candy);
  desktop.letGoOutside();
}

const Case kCases[] = {
    {"QuickFlick", letGo, [](Desktop& d, Vec2 candy) { d.drag(candy, kQuickFlick); }, true},
    {"Jump", letGo, [](Desktop& d, Vec2 candy) { d.drag(candy, kJump); }, true},
    {"SlowDrag", letGo, [](Desktop& d, Vec2 candy) { d.drag(candy, kSlowDrag); }, true},
    {"DragAfterAButtonHeldThroughAndLetGoOutside", holdAndLetGoOutside,
     [](Desktop& d, Vec2 candy) { d.drag(candy, kSlowDrag); }, true},
    {"Hover", letGo, [](Desktop& d, Vec2 candy) { d.hover(candy, kSlowDrag); }, false},
    {"ButtonHeldThroughAndLetGoInside", hold,
     [](Desktop& d, Vec2 candy) { d.letGo(candy, kSlowDrag); }, false},
};

// After the lesson of the first level, all but the board's top row are always the same, unless
// the new candies there made a line. That meets the level's goal at once, so the game then starts
// afresh. Moving the candy at (2, 3) a cell to the right makes a line of three; moving the one
// right of it makes none.
class AfterAMinimise : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    for (int start = 0; start < 10; ++start) {
      game_.reset();
      desktop_.emplace();
      game_.emplace(desktop_->running(kVerboseGame));
      ASSERT_TRUE(Player(*desktop_, *game_).startLevel(1)) << game_->output();
      if (!game_->hasWritten("State is : success")) return;
    }
  }

  std::optional<Desktop> desktop_;
  std::optional<Process> game_;
};

TEST_P(AfterAMinimise, MovesTheCandyPressedAsWithoutIt) {
  const Case& row = GetParam();
  Desktop& desktop = *desktop_;
  Player player(desktop, *game_);
  const Vec2 candy = Player::cell(2, 3);
  const int moves = player.movesEnded();
  const auto aMoveEnds = [&] {
    return eventually([&] { return player.movesEnded() > moves; }, kAnswer);
  };

  if (row.swaps) {
    const auto gesture = [&] {
      row.acrossTheMinimise(desktop, candy);
      row.then(desktop, candy);
    };
    EXPECT_TRUE(afterAFewTries(gesture, aMoveEnds)) << game_->output();
    return;
  }
  row.acrossTheMinimise(desktop, candy);
  row.then(desktop, candy);
  EXPECT_FALSE(aMoveEnds());
  // The board was listening, and that candy does swap.
  EXPECT_TRUE(afterAFewTries([&] { desktop.drag(candy, kQuickFlick); }, aMoveEnds))
      << game_->output();
}

INSTANTIATE_TEST_SUITE_P(DesktopProgram, AfterAMinimise, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
