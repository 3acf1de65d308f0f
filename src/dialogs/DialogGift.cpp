/*
 * Offers a random gift of special candies before a level starts. The init method clears the last
 * draw, and makeUi sets up the closed gift with an open button and a hidden play button. Opening
 * it runs getIt, which replaces the closed gift with the drawn candy and its count, calls for the
 * ad and exchanges the two buttons. The draw lies in static fields, so it outlasts the dialog, and
 * both the close button and the play button end in startLevel.
 */
#include "dialogs/DialogGift.h"

#include <algorithm>
#include <array>

#include "app/LoadingScene.h"
#include "board/Candy.h"
#include "engine/Engine.h"
#include "engine/Skeleton.h"
#include "state/ADUtil.h"
#include "state/Effects.h"
#include "state/Fonts.h"
#include "state/LabelNew.h"
#include "state/Layout.h"
#include "state/TapListener.h"

namespace {

/// The button that opens the gift, and the one that takes its place.
constexpr int kOpenTag = 998;
constexpr int kPlayTag = 999;
constexpr float kBoxScale = 1.1f;
/// Red, blue and yellow, which every level has.
constexpr int kGiftColors = 3;

struct Gift {
  CandyType candyType;
  // The four shares, 36, 35, 20 and 9, must add up to 100, or the loop in getGiftType could run
  // past the table.
  int percent;
  /// The count is a draw below this, but at least 1.
  int countLimit;
};

/// By GiftType.
constexpr std::array<Gift, 4> kGifts{{
    {TYPE_HENG, 36, 4},
    {TYPE_SHU, 35, 4},
    {TYPE_BOMB, 20, 3},
    {TYPE_KING, 9, 2},
}};

}  // namespace

bool DialogGift::init() {
  type_gift = GIFT_HENG;
  // Whoever closes the offer without opening it takes a count of 0 into the level.
  type_num = 0;
  return Dialog::init();
}

CandyType DialogGift::candyType() { return kGifts[type_gift].candyType; }

GiftType DialogGift::getGiftType() {
  // Each share that the draw reaches is taken off it. A draw of 75 leaves 39 after the first and 4
  // after the second, which is below 20, so the type is 2, GIFT_BOMB.
  int draw = Flag::getRandom(100);
  int type = 0;
  while (draw >= kGifts[type].percent) draw -= kGifts[type++].percent;
  return static_cast<GiftType>(type);
}

int DialogGift::getGiftNum(GiftType giftType) {
  // With a limit of 4, draws of 0 and 1 both give 1, and 2 and 3 stand as they are. A limit of 2
  // leaves 1 as the one possible count.
  return std::max(1, Flag::getRandom(kGifts[giftType].countLimit));
}

void DialogGift::makeUi() {
  bg = addLevelPanel("bg_gift.png");
  addBox();

  // The close and play buttons share this callback, and whichever is tapped first uses up the
  // dialog's one exit.
  const Callback start = exitBy([this] { startLevel(); });
  AddSpriteButton(bg, "btn_close.png", {0.97f, 0.85f}, start);
  addPlayButton("btn_play2.png", kOpenTag, [this] { getIt(); });
  addPlayButton("btn_ad_play1.png", kPlayTag, start)->setVisible(false);

  if (ADUtil::beGiftAvailable()) addGiftClicker(sp_gift);
  makeScaleAction(bg);
}

void DialogGift::addBox() {
  const Size panel = bg->contentSize();
  if (ADUtil::beGiftAvailable()) {
    auto* box = engine::Skeleton::create("lihe.json", "lihe.atlas");
    box->playLooped("animation3_2");
    giftBoxNode = addAt(bg, box, panel.at(0.5f, 0.34f), kBoxScale);
  } else {
    giftBoxNode = addAt(bg, Flag::getSpriteByTex("gift_no.png"), panel.centre(), kBoxScale);
  }

  sp_gift = addAt(bg, Flag::getSpriteByTex("red.png"), panel.centre(), kBoxScale);
  sp_gift->setVisible(false);

  const Vec2 badgePlace = ADUtil::beGiftAvailable()
                              ? panel.at(0.4f, 0.408f)
                              : panel.centre() - sp_gift->contentSize().at(0.4f, 0.35f);
  adsBadge = addAt(bg, Flag::getSpriteByTex("ads.png"), badgePlace, 0.8f);
}

Node* DialogGift::addPlayButton(std::string_view image, int tag, Callback action) {
  Node* button = addAt(bg, Flag::getSpriteByTex(image), bg->contentSize().at(0.5f, 0.125f));
  button->setTag(tag);
  engine::TouchListener listener = tapListener(button, std::move(action));
  // Both buttons stand on the same spot, so without this check the hidden one could take the
  // other's touch. The capture keeps the original handler before the assignment replaces it.
  listener.began = [button, began = listener.began](Vec2 location) {
    return button->isVisible() && began(location);
  };
  button->listenToTouches(std::move(listener));
  return button;
}

void DialogGift::addGiftClicker(Node* area) {
  area->listenToTouches({
      .began = [area](Vec2 location) { return area->hitTest(location); },
      .ended = [this](Vec2) { getIt(); },
  });
}

void DialogGift::getIt() {
  // The effect needs the position of sp_gift, so it has to start before the parts are removed.
  csb_gift(bg, sp_gift->position());
  for (Node* part : {sp_gift, giftBoxNode, adsBadge}) part->removeFromParent();
  makekDj();
  ADUtil::Show_Full();
  bg->childWithTag(kOpenTag)->setVisible(false);
  bg->childWithTag(kPlayTag)->setVisible(true);
}

void DialogGift::csb_gift(Node* parent, Vec2 position) {
  Flag::playSound(SoundId::Gift);
  playEffect(parent, "play_effect_lihe.csb", position);
}

void DialogGift::makekDj() {
  type_gift = getGiftType();
  type_num = getGiftNum(type_gift);
  type_color = Flag::getRandom(kGiftColors);
  // This comes last because showGift reads the type and colour from the static fields.
  showGift(bg, type_num);
}

void DialogGift::showGift(Node* parent, int count) {
  Node* candy = addAt(parent, Flag::getSpriteOrBlank(Candy::getRes(type_color, candyType())),
                      parent->contentSize().centre());
  const Size size = candy->contentSize();
  // Fractions above 1 put this picture and the count to the right of the candy, outside its own
  // area.
  addAt(candy, Flag::getSpriteByTex("gxxx.png"), size.at(1.25f, 0.52f), 0.8f);
  LabelNew::makeBMF(candy, size.at(1.45f, 0.52f), count, 1, kScoreFont);
  Flag::playSound(SoundId::Gift);
}

void DialogGift::startLevel() {
  removeFromParent();
  engine::stage().replaceScene(LoadingScene::createScene());
}
