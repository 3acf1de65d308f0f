/*
 * Builds a button from two touch callbacks: the first claims the touch by a hit test, the second
 * clicks and acts without asking where the finger was lifted.
 */
#include "state/TapListener.h"

#include <utility>

#include "state/Flag.h"

engine::TouchListener tapListener(Node* button, std::function<void()> action) {
  return {
      .began =
          [button](Vec2 location) {
            if (!button->hitTest(location)) return false;
            Flag::pressedAction(button);
            return true;
          },
      .ended =
          [action = std::move(action)](Vec2) {
            Flag::playSound(SoundId::Button);
            action();
          },
  };
}

void onTap(Node* button, std::function<void()> action) {
  button->listenToTouches(tapListener(button, std::move(action)));
}
