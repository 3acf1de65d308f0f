#pragma once

#include "dialogs/Dialog.h"
#include "engine/Widgets.h"

/// The pause: back to play, to the map, a new attempt, and the music and sound switches.
class DialogPaused : public Dialog {
 public:
  DialogPaused() : Dialog(Veil::Medium) { flag_moving = false; }
  static DialogPaused* create() { return engine::create<DialogPaused>(); }
  static DialogPaused* make() { return create(); }

  // Both resume play. They do nothing once the open dialog has taken another way out.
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
  static bool beginReturn();
  static void returnToPlay();
  void retry();
};
