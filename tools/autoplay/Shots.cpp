/*
 * Draws the levels one after another with a single offscreen display and a single game, so a
 * failure to write one picture also ends the run for the levels after it.
 */
#include "autoplay/Shots.h"

#include <stdexcept>

#include "game/GameScene.h"
#include "platform/sdl/SdlDisplay.h"

namespace autoplay {
namespace {

constexpr int kLongestOpening = 10 * kFramesPerSecond;

// Level 5 of chapter 2 gives 2-05.png, and level 12 gives 2-12.png.
std::string fileNameOf(LevelId id) {
  return std::to_string(id.chapter) + (id.level < 10 ? "-0" : "-") + std::to_string(id.level) +
         ".png";
}

}  // namespace

void saveShots(const Options& options) {
  using platform::SdlDisplay;
  const auto display = SdlDisplay::create(SdlDisplay::Mode::Offscreen, options.screenSize);
  if (!display) throw std::runtime_error("there is nothing to draw the shots on");
  std::filesystem::create_directories(options.shots);

  // The game gets a bare pointer to the display, so the display is made first and destroyed last.
  Game game({.assetsFolder = options.assets, .display = display.get()});
  for (const LevelId level : options.levels) {
    if (!game.enter(level, Attempt{level, options.firstSeed}.luck())) continue;
    game.stepUntil([] { return GameScene::STATE_OF_GAME == STATE_PLAYING; }, kLongestOpening);
    game.draw();
    const std::filesystem::path file = options.shots / fileNameOf(level);
    if (!display->saveFrame(file)) throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace autoplay
