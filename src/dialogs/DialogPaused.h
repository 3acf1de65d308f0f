#pragma once

#include "dialogs/Dialog.h"
#include "engine/Widgets.h"

/// The pause: back to play, to the map, a new attempt, and the music and sound switches.
class DialogPaused : public Dialog {
 public:
  DialogPaused() : Dialog(Veil::Medium) { flag_moving = false; }
  static DialogPaused* create() { return engine::create<DialogPaused>(); }
  static DialogPaused* make() { return create(); }

  // Both resume play. They do nothing once the open dialog has taken another way out, except a
  // retry whose gift offer covers it.
  /// After the panel has slid out.
  static void Move_back(Node* panel);
  /// At once.
  static void Move_back_native();

  static inline Handle<Sprite> bg;
  /// The panel is sliding in or out.
  static inline bool flag_moving = false;

 private:
  void makeUi() override;
  /// The box is checked while its setting is off.
  static void addSwitch(const engine::CheckBox::Pictures& pictures, float x, int tag, bool on,
                        void (*apply)(bool on));
  static void Move_out(Node* panel);

  static void popControlsIn(Node* panel);
  static engine::Action popInAfter(float seconds, Node* control);
  // The pop-ins, from left to right: music, sound, menu, retry.
  static void makeScale_01(Node* box);
  static void makeScale_02(Node* box);
  static void makeScale_1(Node* button);
  static void makeScale_2(Node* button);

  static bool beginReturn();
  static void returnToPlay();
  void retry();

  /// The back key may still close the dialog, and the gift offer of its retry with it.
  bool returnsOverGift_ = false;
};
