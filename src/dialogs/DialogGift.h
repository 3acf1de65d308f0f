#pragma once

#include "board/CandyKinds.h"
#include "dialogs/Dialog.h"

enum GiftType { GIFT_HENG = 0, GIFT_SHU = 1, GIFT_BOMB = 2, GIFT_KING = 3 };

/// Offers a few specials on the coming board in return for an ad. Every way out starts the level.
class DialogGift : public Dialog {
 public:
  DialogGift() : Dialog(Veil::Dark) {}
  static DialogGift* create() { return engine::create<DialogGift>(); }
  static DialogGift* make() { return create(); }

  bool init() override;

  /// What the drawn gift turns candies into.
  static CandyType candyType();

  // The draws.
  static GiftType getGiftType();
  static int getGiftNum(GiftType giftType);

  // The drawn gift. The level's set-up counts `type_num` down as it hands it out.
  static inline GiftType type_gift = GIFT_HENG;
  static inline int type_num = 0;
  static inline int type_color = COLOR_RED;

  static inline Handle<Sprite> bg;

 private:
  void makeUi() override;
  void addBox();
  /// A button that takes no touch while it is hidden.
  static Node* addPlayButton(std::string_view image, int tag, Callback action);
  void addGiftClicker(Node* area);

  /// Opens the gift.
  void getIt();
  static void csb_gift(Node* parent, Vec2 position);
  /// Draws the gift and shows it.
  static void makekDj();
  static void showGift(Node* parent, int count);
  void startLevel();

  // The closed gift: the box, the invisible area that takes its taps, and the ad badge.
  Handle<Node> giftBoxNode;
  Handle<Node> sp_gift;
  Handle<Node> adsBadge;
};
