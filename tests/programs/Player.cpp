/*
 * Plays by tapping and dragging on the desktop and reads the effect in what the game has written.
 * startLevel and winFirstLevel hand each gesture to repeatUntil, which looks through the whole
 * output, so a text logged in an earlier step would answer a later one at once.
 */
#include "programs/Player.h"

namespace {

using engine::Vec2;
using namespace std::chrono_literals;

constexpr Vec2 kFirstChapter{240, 440};
constexpr Vec2 kFirstLevelIcon{74, 590};
constexpr Vec2 kIconStep{110, 0};

/// The first level shows columns and rows 1 to 7.
constexpr int kBoardSide = 7;

constexpr std::string_view kMoveEnded = "State is";

}  // namespace

Vec2 Player::cell(int x, int y) { return {240 + (x - 4) * kCellSide, 400 + (y - 4) * kCellSide}; }

bool Player::awaitTitleScreen() { return game_.awaitText("Flag::Y_button"); }

bool Player::startLevel(int level) {
  return awaitTitleScreen() && repeatUntil("dotPoints", [&] { desktop_.tap(kPlayButton); }) &&
         repeatUntil("pmid", [&] { desktop_.tap(kFirstChapter); }) &&
         repeatUntil("sprite  onTouchesEnded",
                     [&] { desktop_.tap(kFirstLevelIcon + kIconStep * (level - 1)); }) &&
         repeatUntil(kMoveEnded, [&] { desktop_.drag(cell(4, 1), cell(4, 2)); });
}

bool Player::winFirstLevel() {
  int attempt = 0;
  const auto tryNextSwap = [&] {
    // Each cell gets two attempts, first right and then up, row by row from the bottom: attempt 16
    // gives 16 / 2 = 8, so x = 2 and y = 2, dragged right.
    const int x = 1 + attempt / 2 % kBoardSide;
    const int y = 1 + attempt / 2 / kBoardSide % kBoardSide;
    desktop_.drag(cell(x, y), attempt % 2 == 0 ? cell(x + 1, y) : cell(x, y + 1));
    ++attempt;
  };
  return repeatUntil("Game Successd", tryNextSwap);
}

int Player::movesEnded() const {
  const std::string log = game_.output();
  int moves = 0;
  for (auto at = log.find(kMoveEnded); at != std::string::npos; at = log.find(kMoveEnded, at + 1))
    ++moves;
  return moves;
}

bool Player::repeatUntil(std::string_view logged, const std::function<void()>& gesture) {
  eventually([&] {
    gesture();
    // A game that has ended stops the repeats too, instead of using up the patience.
    return game_.awaitText(logged, 400ms) || !game_.isRunning();
  });
  return game_.hasWritten(logged);
}
