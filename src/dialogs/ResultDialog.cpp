/*
 * Chooses between the panel and the layout beside a native ad, and supplies the buttons of the
 * latter. Such a button waits for its pop-in, hides the ad when tapped and then runs the caller's
 * callback; showingWhileHeld can wrap its listener to show a pressed image.
 */
#include "dialogs/ResultDialog.h"

#include "state/ADUtil.h"
#include "state/Flag.h"
#include "state/Layout.h"
#include "state/TapListener.h"

namespace {

constexpr int kPressedImageTag = 100;

float buttonRowY() {
  const float buttonHeight = pictureSize("btn_continue.png").height;
  const float buttonRaise = 0.45f * buttonHeight;
  // For a button 100 high the raise is 45, less 0 or 15 depending on byPhone, which gives 45 or
  // 30.
  const float buttonRowOffset = buttonRaise - Flag::byPhone(0, 0.15f) * buttonHeight;
  return Flag::Y_button + buttonRowOffset;
}

float settledScale(float panelScale) {
  return Flag::flag_has_native ? Flag::byPhone(1, 0.7f) : panelScale;
}

engine::TouchListener showingWhileHeld(Node* image, const engine::TouchListener& tap) {
  return {
      .began =
          [image, began = tap.began](Vec2 location) {
            // The image shows only if the tap listener accepts the touch, and its visibility
            // doubles as the answer.
            image->setVisible(began(location));
            return image->isVisible();
          },
      .ended =
          [image, ended = tap.ended](Vec2 location) {
            // Hidden before the tap is handled, since that may leave the dialog and take the image
            // with it.
            image->setVisible(false);
            ended(location);
          },
      .cancelled = [image] { image->setVisible(false); },
  };
}

}  // namespace

void ResultDialog::makeUi() {
  if (Flag::flag_has_native) {
    makeUi_native();
  } else {
    makeUi_panel();
  }
}

Sprite* ResultDialog::AddSpriteButton_native(std::string_view image, float x, int tag,
                                             Callback leave, std::string_view pressedImage) {
  Sprite* button = addAt(this, Flag::getSpriteByTex(image), {Flag::Win_W * x, buttonRowY()});
  awaitPopIn(button, tag);

  engine::TouchListener listener = tapListener(button, exitBy([leave = std::move(leave)] {
                                                 ADUtil::native_hide();
                                                 leave();
                                               }));
  if (!pressedImage.empty()) {
    Node* pressed =
        addAt(button, Flag::getSpriteByTex(pressedImage), button->contentSize().centre());
    pressed->setTag(kPressedImageTag);
    pressed->setVisible(false);
    // The wrapper holds copies of the old listener's callbacks, so the variable can be
    // overwritten.
    listener = showingWhileHeld(pressed, listener);
  }
  button->listenToTouches(std::move(listener));
  return button;
}

void ResultDialog::popButton(Node* button, float panelScale) {
  button->run(popIn(button, settledScale(panelScale), {}));
}

void ResultDialog::popLastButton(Node* button, float panelScale) {
  // A pending pop-up waits until this button has settled, so this belongs to the button that comes
  // in last.
  button->run(act::sequence(popIn(button, settledScale(panelScale), {}), showPendingPopUp()));
}
