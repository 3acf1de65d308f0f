/*
 * Starts the game and matches its animation and music to whether the app is in front. Launch has a
 * fixed order: the window is opened, given its design width and then measured, because the first
 * scene, created last, already reads the sizes kept in Flag. The two background methods mirror
 * each other, and both leave the music alone while its setting is off.
 */
#include "app/AppDelegate.h"

#include <cmath>

#include "app/HelloWorld.h"
#include "engine/Engine.h"
#include "game/GameScene.h"
#include "state/DataLevel.h"
#include "state/Flag.h"

using engine::audio;
using engine::display;
using engine::stage;

namespace {

constexpr const char* kWindowName = "Zembrovalia-V3.12-2017.01.19";
constexpr Size kDesignSize{480, 800};
/// Height over width.
constexpr float kSmallPhoneAspect = 1.34f;
constexpr float kStepSeconds = 1.f / 60;

}  // namespace

void AppDelegate::onConfigureSurface() {
  display().setSurfaceFormat(
      {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

void AppDelegate::measureWindow() {
  const Size window = stage().windowSize();
  logDebug("this phone....w,h getWinSize: %f,%f", window.width, window.height);
  // A window of 480 by 640 gives 1.33 and counts as small; one of 480 by 800 gives 1.67 and does
  // not.
  Flag::beSmallPhone = std::trunc(window.height) / std::trunc(window.width) <= kSmallPhoneAspect;
  logDebug("%s", Flag::beSmallPhone ? "this is small phone" : "this is normal phone");

  Flag::Win_W = window.width;
  Flag::Win_H = window.height;
  logDebug("My phone ----W , H  : %f , %f", Flag::Win_W, Flag::Win_H);

  const Size screen = display().screenSize();
  logDebug("My phone frame----W , H  : %f , %f", screen.width, screen.height);
  // Screen units to one window unit: a screen 960 wide over a window 480 wide gives 2.
  Flag::scanel_change = screen.width / Flag::Win_W;
}

bool AppDelegate::onLaunch() {
  if (!display().isOpen()) display().open(kWindowName, kDesignSize);
  stage().setDesignWidth(kDesignSize.width);
  stage().setStepSeconds(kStepSeconds);
  measureWindow();
  audio().preloadMusic("bggame.ogg");
  logDebug("this is my game...");
  stage().runFirstScene(HelloWorld::createScene());
  return true;
}

void AppDelegate::onEnterBackground() {
  stage().stopAnimation();
  if (DataLevel::getEnMusic()) audio().pauseMusic();
}

void AppDelegate::onEnterForeground() {
  stage().startAnimation();
  if (!DataLevel::getEnMusic()) return;
  if (Flag::flag_bgplaying_game) {
    audio().resumeMusic();
  } else if (GameScene::STATE_OF_GAME == STATE_PLAYING) {
    Flag::playMusic(kGameMusic);
  }
}
