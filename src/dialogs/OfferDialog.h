#pragma once

#include "dialogs/Dialog.h"

/// What the video and rating offers share: a panel that drops in from above, and a second chance.
class OfferDialog : public Dialog {
 protected:
  static constexpr int kRewardMoves = 5;
  /// In fractions of the panel's size.
  static constexpr Vec2 kAcceptAt{0.5f, 0.05f};
  static constexpr Vec2 kCloseAt{0.97f, 0.97f};

  OfferDialog() : Dialog(Veil::Light) {}

  /// Above the window's top edge.
  Sprite* addPanel(std::string_view image);
  // The panel's way in is a drop and then a bounce.
  engine::Action drop() const;
  static engine::Action bounce();
  void Move_back(Node* panel, float seconds, Callback then) const;

  /// Puts the player back into the level with so many moves or seconds.
  static void grant(int movesOrSeconds);
};
