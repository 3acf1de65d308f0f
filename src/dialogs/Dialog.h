#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/Action.h"
#include "state/EngineNames.h"

/// The frame that every dialog stands on: a dark veil that swallows whatever touch its buttons
/// leave, the ways in which panels and buttons come in, and the ways out.
class Dialog : public ColorLayer {
 public:
  bool init() override;

 protected:
  using Callback = std::function<void()>;

  /// How dark the veil is.
  enum class Veil : std::uint8_t { Light = 100, Medium = 150, Dark = 200 };

  /// A button that pops in grows past its scale, shrinks below it, and settles.
  struct PopTiming {
    float growSeconds = 0.25f;
    float settleSeconds = 0.15f;
  };

  /// The tags of the buttons that pop in.
  static constexpr int kFirstButtonTag = 1000;
  static constexpr int kSecondButtonTag = 2000;
  /// What pops in starts at this scale.
  static constexpr float kTinyScale = 0.1f;
  /// The z order of a gift offer that has to cover raised parts of its dialog.
  static constexpr int kRaisedGiftZ = 10;

  explicit Dialog(Veil veil) : veil_(veil) {}

  virtual void makeUi() = 0;

  /// A button at these fractions of the panel's size.
  static Sprite* AddSpriteButton(Node* panel, std::string_view image, Vec2 at, Callback action);
  /// Hides a button until its pop-in.
  static void awaitPopIn(Node* button, int tag);
  static engine::Action popIn(Node* button, float scale, PopTiming timing);
  /// Ends the pop-in of a dialog's last button.
  static engine::Action showPendingPopUp();

  /// A tiny panel in the middle of the window, headed with the level's number.
  Sprite* addLevelPanel(std::string_view image, int zOrder = 0);
  /// Pops such a panel up to its size.
  static void makeScaleAction(Node* panel, Callback then = {});
  static engine::Action slide(float seconds, Vec2 offset);

  /// Answers true only once: a dialog takes one way out, however fast the taps come.
  bool beginExit() { return !std::exchange(exiting_, true); }
  /// The action of a button that is a way out.
  Callback exitBy(Callback action);
  static void goToMap();

  /// Removes the dialog that one of GameScene's pointers holds, if any, and clears the pointer.
  template <class T>
  static void dismiss(T*& dialog) {
    if (dialog) std::exchange(dialog, nullptr)->removeFromParent();
  }

  /// The dialog's size, which is how far a panel slides to come in or to go.
  const Size sizeX = contentSize();

 private:
  Veil veil_;
  bool exiting_ = false;
};

/// Starts the level chosen in GameScene. If a gift offer is due, it is added to `parent` and leads
/// there in its turn, and the answer is true.
bool startChosenLevel(Node* parent, int giftZOrder = 0);
