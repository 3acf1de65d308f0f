/*
 * Builds the screen of a lost level in one of two layouts, each with a button to the map and one
 * that tries the level again.
 */
#include "dialogs/DialogFail.h"

#include "state/Flag.h"
#include "state/Layout.h"

DialogFail::DialogFail() : ResultDialog(Flag::flag_has_native ? Veil::Dark : Veil::Light) {}

DialogFail* DialogFail::make() {
  Flag::playSound(SoundId::Fail);
  return create();
}

void DialogFail::makeUi_panel() {
  // The gift offer that tryAgain may add has z order 10, and so covers this panel at 2.
  bg = addLevelPanel("dialog_fail.png", /*zOrder=*/2);
  AddSpriteButton(bg, "btn_close.png", {0.97f, 0.85f}, exitBy(goToMap));
  Node* again =
      AddSpriteButton(bg, "btn_tryagain.png", {0.5f, 0.13f}, exitBy([this] { tryAgain(); }));
  awaitPopIn(again, kFirstButtonTag);
  // The button waits for the panel to settle, because as its child it would otherwise grow along
  // with it.
  makeScaleAction(bg, [again] { makeScale_1(again); });
}

void DialogFail::makeUi_native() {
  addAt(this, Flag::getSpriteByTex("txt_failed.png"),
        Flag::windowPoint(0.5f, Flag::byPhone(0.8f, 0.82f)), Flag::byPhone(1, 0.7f));
  Node* menu = AddSpriteButton_native("btn_menux.png", kLeftButtonX, kFirstButtonTag, goToMap,
                                      "btn_menux2.png");
  Node* again = AddSpriteButton_native(
      "btn_tryagain.png", kRightButtonX, kFirstButtonTag, [this] { tryAgain(); },
      "btn_tryagain_pressed.png");
  makeScale_0(menu);
  makeScale_1(again);
}
