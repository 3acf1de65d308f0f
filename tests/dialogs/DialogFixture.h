#pragma once

#include <gmock/gmock.h>

#include <initializer_list>

#include "support/Screen.h"
#include "support/TestBoard.h"

/// A small level whose activity answers yes to the questions named, and has the methods by which
/// the dialogs report.
class DialogLevel : public TestBoard {
 public:
  using Ready = std::initializer_list<const char*>;

  explicit DialogLevel(Ready ready = {}, DrawnLevel level = {})
      : TestBoard(withRows(std::move(level)), [ready](autoplay::Game& game) {
          for (const char* question : ready) game.activity.setResult(question, 1);
          for (const char* report :
               {"ShowPopAd_New_End", "native_hide", "show_full", "play_Video", "rate"}) {
            game.activity.setResult(report);
          }
        }) {}

  /// Has the turn cycle open the dialog of that request.
  void request(GameState state) {
    GameScene::STATE_OF_GAME = state;
    game.step();
  }
  /// The same, and waits until the dialog stands still.
  void open(GameState state) {
    request(state);
    wait(1.2f);
  }
  void wait(float seconds) { game.step(static_cast<int>(seconds * autoplay::kFramesPerSecond)); }
  void tap(std::string_view picture) { game.tap(screen::middleOf(picture)); }
  int calls(std::string_view method) const { return timesCalled(game, method); }

 private:
  static DrawnLevel withRows(DrawnLevel level) {
    if (level.rows.empty()) level.rows = {"R R B", "B Y R"};
    return level;
  }
};
