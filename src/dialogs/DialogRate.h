#pragma once

#include "dialogs/OfferDialog.h"

/// Offers more moves for rating the game, until the player has accepted once.
class DialogRate : public OfferDialog {
 public:
  static DialogRate* create() { return engine::create<DialogRate>(); }
  static DialogRate* make() { return create(); }

  static void Rate_GooglePlay();

  static inline Handle<Sprite> bg;

 private:
  void makeUi() override;
  void Move_out(Node* panel) const;
  static void accept();
  void decline() const;
};
