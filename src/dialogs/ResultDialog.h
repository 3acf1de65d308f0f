#pragma once

#include "dialogs/Dialog.h"

/// What the fail and win dialogs share. Beside a native ad they leave out their panel and show a
/// row of two buttons where the ad ends.
class ResultDialog : public Dialog {
 protected:
  /// The places of that row, as fractions of the window's width.
  static constexpr float kLeftButtonX = 0.3f;
  static constexpr float kRightButtonX = 0.7f;

  using Dialog::Dialog;

  void makeUi() final;
  virtual void makeUi_panel() = 0;
  virtual void makeUi_native() = 0;

  /// A button of the row, which hides the ad before it leaves. If there is a `pressedImage`, it
  /// shows while the button is held.
  Sprite* AddSpriteButton_native(std::string_view image, float x, int tag, Callback leave,
                                 std::string_view pressedImage = {});

  // On a panel a button settles at `panelScale`; the row has a scale of its own.
  static void popButton(Node* button, float panelScale);
  static void popLastButton(Node* button, float panelScale);
};
