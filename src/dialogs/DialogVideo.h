#pragma once

#include "dialogs/OfferDialog.h"

/// Offers more moves or seconds for watching a video, until its bar has run out.
class DialogVideo : public OfferDialog {
 public:
  DialogVideo();
  static DialogVideo* create() { return engine::create<DialogVideo>(); }
  static DialogVideo* make();

  static bool can_Play_Video();
  static void play_Video();

  /// Takes the offer away and lets the failure go on; does nothing of that once the offer has gone.
  /// Either way it clears `flag_update_over`.
  static void decline();

  static inline Handle<Sprite> bg;
  /// The panel has not arrived yet, so the countdown waits.
  static inline bool isMoving = true;
  /// The countdown has run out; GameSwap::update then declines the offer.
  static inline bool flag_update_over = false;

 private:
  void makeUi() override;
  void Move_out(Node* panel) const;
  /// The pop-in of the video button.
  static void makeScale_1(Node* button);
  /// One tick of the countdown.
  void func();
  static void reward();

  engine::ProgressBar* progressBar = nullptr;
  int tickCount = 0;
};
