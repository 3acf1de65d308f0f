#pragma once

#include "dialogs/ResultDialog.h"

/// Tells that the level is lost, and leads to the map or to another attempt.
class DialogFail : public ResultDialog {
 public:
  DialogFail();
  static DialogFail* create() { return engine::create<DialogFail>(); }
  static DialogFail* make();

  static inline Handle<Sprite> bg;

 private:
  void makeUi_panel() override;
  void makeUi_native() override;
  void tryAgain() { startChosenLevel(this, kRaisedGiftZ); }

  // The pop-ins of the menu button and of the try-again button.
  static void makeScale_0(Node* button) { popButton(button, 1); }
  static void makeScale_1(Node* button) { popLastButton(button, 1); }
};
