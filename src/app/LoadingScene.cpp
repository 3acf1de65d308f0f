/*
 * Shows the loading picture for a moment and then swaps in the level. The wait begins in onEnter,
 * not in init, so it is counted from when the screen is entered.
 */
#include "app/LoadingScene.h"

#include "engine/Engine.h"
#include "game/GameScene.h"
#include "state/ADUtil.h"
#include "state/Effects.h"
#include "state/Layout.h"

namespace {

constexpr float kShownSeconds = 1.5f;

}  // namespace

bool LoadingScene::init() {
  if (!Layer::init()) return false;
  Flag::flag_has_native = ADUtil::ad_on_loading();
  addLoadingPicture(this);
  return true;
}

void LoadingScene::addLoadingPicture(Node* parent) {
  addBackground(parent, "loading.jpg");
  makePartical(parent, Flag::windowPoint(0.5f, 0.6825f));
}

void LoadingScene::makePartical(Node* parent, Vec2 position) {
  addParticles(parent, "play_effect_particle_loading.plist", position);
}

void LoadingScene::onEnter() {
  Layer::onEnter();
  run(act::after(kShownSeconds, [] {
    // Built before the swap, so this picture stays up until the level is ready.
    Scene* level = GameScene::createScene();
    ADUtil::native_hide();
    engine::stage().replaceScene(level);
  }));
}
