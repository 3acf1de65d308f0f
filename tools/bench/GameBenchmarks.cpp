/*
 * Times the real game, either in a window or without a display, and hands each time to the
 * benchmark library by hand. Entering levels, making swaps and choosing moves mostly happen
 * between the timed parts, so that a figure covers just the frame, the step or the level start
 * that it is meant for. The memory run reports counters instead, read from the process at chosen
 * moments. Levels and seeds follow from running counts, so a run can be repeated.
 */
#include <stdexcept>

#include "app/LevelScene2.h"
#include "app/LoadingScene.h"
#include "app/SmallLevelScene.h"
#include "autoplay/Attempt.h"
#include "autoplay/Player.h"
#include "bench/Benchmarks.h"
#include "bench/Probes.h"
#include "game/GameScene.h"
#include "platform/sdl/SdlDisplay.h"

namespace bench {
namespace {

using autoplay::Game;
using autoplay::kFramesPerSecond;
using autoplay::LevelId;
using platform::SdlDisplay;

constexpr int kLevelCount = kChapterCount * kLevelsPerChapter;

/// Goes round all the levels in an order that mixes the chapters.
LevelId nthLevel(int n) { return {1 + n % kChapterCount, 1 + n % kLevelCount / kChapterCount}; }

/// The game in a real window of 480 x 800.
class ShownGame {
 public:
  ShownGame() : display_(openDisplay()), game_({.display = display_.get()}) {}

  Game& game() { return game_; }

  void showFrame() {
    game_.step();
    game_.draw();
    finishFrame();
  }

  /// 81 cells and no obstacles, with the goal plate gone.
  void enterFullBoard() {
    engine::assets().overrideText(
        "newdata_1.txt",
        "99#0,0#0#999,999,0,0,0#0,0#0__888#888#888#888#888#888#888#888#888#888#888__#__Color5__"
        "xxx__xxx__xxx__xxx__xxx");
    // The state alone is not enough, as the board may still be moving while the game is in play.
    const auto isPlayable = [] {
      return GameScene::STATE_OF_GAME == STATE_PLAYING && GameScene::isAtRest();
    };
    if (!game_.enter({2, 1}, ++seed_) || !game_.stepUntil(isPlayable, 10 * kFramesPerSecond)) {
      throw std::runtime_error("the full board did not start");
    }
    // Draws the board once outside the timing, so that the extra cost of a first draw does not
    // land in the first measured frame.
    showFrame();
  }

 private:
  static std::unique_ptr<SdlDisplay> openDisplay() {
    auto display = SdlDisplay::create(SdlDisplay::Mode::Window, {});
    if (!display) throw std::runtime_error("without a desktop, run it under xvfb-run");
    return display;
  }

  // Declared before the game, which is given a pointer to it: members are made in this order and
  // destroyed in reverse.
  std::unique_ptr<SdlDisplay> display_;
  Game game_;
  std::uint64_t seed_ = 0;
};

void swapTwoColorBombs(Game& game) {
  // With 81 cells these are 40 and 41, the centre of the board and its right neighbour in the same
  // row.
  constexpr autoplay::Swap kMiddle{kCellCount / 2, kCellCount / 2 + 1};
  for (const int cell : {kMiddle.from, kMiddle.to}) {
    Cube::registeredCandy(GameScene::getCube(cell))->become(TYPE_KING);
  }
  game.swap(kMiddle);
}

bool isLevelOver() {
  return GameScene::dialogWin || GameScene::dialogFail || GameScene::dialogRate;
}

void showEveryScreenAndPicture(ShownGame& shown) {
  LevelScene2::CURRENT_CHARPTER = 1;
  // The list holds functions rather than scenes, so each scene is built only when its turn comes.
  for (const auto createScene :
       {LevelScene2::createScene, SmallLevelScene::createScene, LoadingScene::createScene}) {
    engine::stage().replaceScene(createScene());
    for (int frame = 0; frame < kFramesPerSecond; ++frame) shown.showFrame();
  }
  // At the size that a dialog's pop reaches, which takes the most pixels.
  constexpr float kPopScale = 1.05f;
  for (const auto& file : std::filesystem::directory_iterator(ZEMBROVALIA_ASSETS)) {
    const std::filesystem::path extension = file.path().extension();
    if (extension != ".png" && extension != ".jpg") continue;
    Sprite* picture = Flag::getSpriteByTex(file.path().filename().string());
    if (extension == ".png") picture->setScale(kPopScale);
    engine::stage().replaceScene(Scene::holding(picture));
    shown.showFrame();
  }
}

}  // namespace

void frameRest(benchmark::State& state) {
  ShownGame shown;
  shown.enterFullBoard();
  for (auto _ : state) state.SetIterationTime(secondsTakenBy([&] { shown.showFrame(); }));
}

void frameBlast(benchmark::State& state) {
  ShownGame shown;
  bool blasting = false;
  for (auto _ : state) {
    // An iteration is one frame, so a blast spans many of them. Once the board rests or play ends,
    // the next iteration sets up a new board, and that is not timed.
    if (!blasting) {
      shown.enterFullBoard();
      swapTwoColorBombs(shown.game());
    }
    state.SetIterationTime(secondsTakenBy([&] { shown.showFrame(); }));
    blasting = GameScene::STATE_OF_GAME == STATE_PLAYING && !GameScene::isAtRest();
  }
}

void step(benchmark::State& state) {
  Game game({});
  // Empty until the first iteration, which therefore enters a level. Each level gets a new player,
  // seeded with the same number as the level itself.
  std::optional<autoplay::Player> player;
  int levels = 0;
  for (auto _ : state) {
    if (!player || isLevelOver()) {
      game.enter(nthLevel(levels), levels);
      player.emplace(game, levels++);
    }
    // The player's search for a swap stays out of the measured time.
    player->act();
    state.SetIterationTime(secondsTakenBy([&] { game.step(); }));
  }
  state.counters["levels"] = levels;
}

void levelStart(benchmark::State& state) {
  Game game({});
  int levels = 0;
  // Visits each level once to fill the caches. The count then stands at kLevelCount, where
  // nthLevel starts again from the first level, so the timed loop meets only levels already built,
  // with new seeds.
  for (; levels < kLevelCount; ++levels) game.enter(nthLevel(levels), levels);
  for (auto _ : state) {
    state.SetIterationTime(secondsTakenBy([&] { game.enter(nthLevel(levels), levels); }));
    ++levels;
  }
}

void memory(benchmark::State& state) {
  constexpr int kLevelsInARow = 200;
  constexpr int kLevelsToSettle = 20;
  for (auto _ : state) {
    ShownGame shown;
    shown.showFrame();
    double settled = 0;
    for (int n = 0; n < kLevelsInARow; ++n) {
      // Twenty levels have been played by now, so what loads once is largely in place and the
      // growth is that of the other 180.
      if (n == kLevelsToSettle) settled = residentMegabytes();
      autoplay::play(shown.game(), {.level = nthLevel(n), .player = autoplay::PlayerKind::Random});
      shown.showFrame();
    }
    // Read before the screens and pictures are shown, as their memory is no growth from playing.
    // The peak is read after them, to include it.
    state.counters["growth_MB"] = residentMegabytes() - settled;
    showEveryScreenAndPicture(shown);
    state.counters["peak_MB"] = peakMegabytes();
  }
}

}  // namespace bench
