#pragma once

#include <vector>

#include "dialogs/Dialog.h"
#include "state/Flag.h"

/// The plate that opens every level: it slides in, shows the goal, slides out and starts play.
class DialogTarget : public Dialog {
 public:
  DialogTarget() : Dialog(Veil::Light) { flag_over = false; }
  static DialogTarget* create() { return engine::create<DialogTarget>(); }
  static DialogTarget* make() { return create(); }

  static inline Handle<Sprite> bg;
  /// The plate has gone; the tutorial overlay waits for this, and clears it.
  static inline bool flag_over = false;

 private:
  void makeUi() override;
  /// The icons and counts of a collection goal.
  static void makeLabel(Node* plate, TargetType type);
  /// The icons' places; colours and fruit stand `high`.
  static std::vector<Vec2> getPointList(Size plate, int count, bool high);
  void Move_out(Node* plate);
  void Move_back(Node* plate);
  static void startPlay();
};
