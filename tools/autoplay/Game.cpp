/*
 * Runs the real application frame by frame and plays it through its own touch handling. The
 * constructor configures the surface, launches, and steps until the first scene has given way to
 * another; enter then puts a level in place of the running scene, under a fixed calendar and a
 * given seed. levelScene_ keeps that scene for isInLevel to compare with the running one.
 */
#include "autoplay/Game.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "app/StartHook.h"
#include "engine/Application.h"
#include "game/GameScene.h"

namespace autoplay {
namespace {

using namespace std::chrono_literals;

constexpr int kLongestLaunch = 10 * kFramesPerSecond;
constexpr std::int64_t kCalendarAtLevelStart = 1'500'000'000;

platform::RigOptions forLaunch(platform::RigOptions options) {
  if (options.assetsFolder.empty()) options.assetsFolder = ZEMBROVALIA_ASSETS;
  options.opensDisplay = false;
  return options;
}

}  // namespace

Game::Game(platform::RigOptions options) : HeadlessRig(forLaunch(std::move(options))) {
  // An application that already exists in the process is used again, not started twice.
  if (!engine::Application::instance()) zembrovalia_start(nullptr);
  engine::Application::instance()->onConfigureSurface();
  engine::Application::instance()->onLaunch();

  const Handle<Scene> preloader = engine::stage().runningScene();
  if (!stepUntil([&] { return engine::stage().runningScene() != preloader; }, kLongestLaunch)) {
    throw std::runtime_error("the game did not reach its title screen");
  }
}

// The clock moves on to the next whole second: from 12.3 s by 0.7 s, from an exact second by a
// full one. Chapter and level must be set before createScene, which takes no arguments.
bool Game::enter(LevelId level, std::uint64_t seed) {
  // The game seeds itself from the calendar, which must also tick at the same frames in every run.
  clock.advance(1s - clock.now() % 1s);
  clock.setCalendarSeconds(kCalendarAtLevelStart);
  srand48(static_cast<long>(seed));

  GameScene::GAME_CHARPTER = level.chapter;
  GameScene::GAME_LEVEL = level.level;
  levelScene_ = GameScene::createScene();
  engine::stage().replaceScene(levelScene_);
  step();
  return isInLevel();
}

bool Game::isInLevel() const {
  return engine::stage().runningScene() == levelScene_ && !engine::stage().isSceneChanging();
}

void Game::swap(Swap swap) {
  // In small moves, as a finger makes them: the tutorial hears only those inside its candy.
  constexpr int kMoves = 4;
  const Vec2 from = centreOf(swap.from);
  const Vec2 to = centreOf(swap.to);
  engine::stage().touchBegan(from);
  for (int move = 1; move <= kMoves; ++move) {
    // The moves stop at a quarter, a half, three quarters and the whole of the way.
    engine::stage().touchMoved(from + (to - from) * static_cast<float>(move) / kMoves);
  }
  engine::stage().touchEnded(to);
}

Vec2 Game::centreOf(int cell) { return GameScene::getCube(cell)->position(); }

}  // namespace autoplay
