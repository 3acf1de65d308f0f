/*
 * Builds the frame that the dialogs share. The init method lays the veil, claims every touch that
 * reaches it and then has the subclass add its content through makeUi. Buttons can be hidden with
 * awaitPopIn and brought in later by the action that popIn returns.
 */
#include "dialogs/Dialog.h"

#include "app/LevelScene2.h"
#include "app/LoadingScene.h"
#include "dialogs/DialogGift.h"
#include "engine/Engine.h"
#include "game/GameScene.h"
#include "state/ADUtil.h"
#include "state/Fonts.h"
#include "state/LabelNew.h"
#include "state/Layout.h"
#include "state/TapListener.h"

bool Dialog::init() {
  if (!ColorLayer::init()) return false;
  setColor({0, 0, 0, static_cast<std::uint8_t>(veil_)});
  listenToTouches({.began = [](Vec2) { return true; }});
  makeUi();
  return true;
}

Sprite* Dialog::AddSpriteButton(Node* panel, std::string_view image, Vec2 at, Callback action) {
  Sprite* button = addAt(panel, Flag::getSpriteByTex(image), panel->contentSize().at(at.x, at.y));
  onTap(button, std::move(action));
  return button;
}

void Dialog::awaitPopIn(Node* button, int tag) {
  button->setVisible(false);
  button->setScale(kTinyScale);
  button->setTag(tag);
}

// Showing the button is the first step because awaitPopIn hid it. For a scale of 1 it then goes
// from 0.1 to 1.1, down to 0.9 and back to 1.
engine::Action Dialog::popIn(Node* button, float scale, PopTiming timing) {
  return act::sequence(act::call([button] { button->setVisible(true); }),
                       act::scaleTo(timing.growSeconds, scale * 1.1f),
                       act::scaleTo(timing.settleSeconds, scale * 0.9f),
                       act::scaleTo(timing.settleSeconds, scale));
}

engine::Action Dialog::showPendingPopUp() {
  return act::call([] {
    if (!Flag::flag_has_pop) return;
    ADUtil::Show_1_end();
    Flag::flag_has_pop = false;
  });
}

Sprite* Dialog::addLevelPanel(std::string_view image, int zOrder) {
  Sprite* panel =
      addAt(this, Flag::getSpriteByTex(image), Flag::windowPoint(0.5f, 0.5f), kTinyScale, zOrder);
  LabelNew::makeBMFSTR(panel, panel->contentSize().at(0.5f, 0.845f),
                       Flag::int_string(GameScene::GAME_LEVEL), 1, kHeadingFont);
  return panel;
}

void Dialog::makeScaleAction(Node* panel, Callback then) {
  const float scale = Flag::byPhone(1, 0.75f);
  engine::Action pop = act::sequence(act::scaleTo(0.25f, scale * 1.05f), act::scaleTo(0.2f, scale));
  // An empty `then` must stay out of the sequence, since calling an empty std::function throws.
  panel->run(then ? act::sequence(std::move(pop), act::call(std::move(then))) : std::move(pop));
}

engine::Action Dialog::slide(float seconds, Vec2 offset) {
  // A larger k_time shortens the slide: 0.3 seconds become 0.15 at a k_time of 2.
  return act::moveBy(seconds / Flag::k_time, offset);
}

Dialog::Callback Dialog::exitBy(Callback action) {
  // The callback keeps a bare pointer to the dialog, so it must not be called after the dialog is
  // gone.
  return [this, action = std::move(action)] {
    if (beginExit()) action();
  };
}

void Dialog::goToMap() { engine::stage().replaceScene(LevelScene2::createScene()); }

bool startChosenLevel(Node* parent, int giftZOrder) {
  // Tutorial levels load at once, without a gift offer.
  if (Flag::isGuideLevel()) {
    engine::stage().replaceScene(LoadingScene::createScene());
    return false;
  }
  parent->addChild(DialogGift::make(), giftZOrder);
  return true;
}
