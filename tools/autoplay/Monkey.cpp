/*
 * Meddles with a level at random for a set number of frames, then tidies up and plays on as the
 * plain player does. The constructor prepares the Java answers and the state that the level will
 * find, so it has to run first. After that act decides in each frame whether to do anything, and
 * meddle picks what, giving precedence to a background stay, a finger still down and an open pause
 * dialog. Those conditions outlast a frame, so calmDown undoes them once the wild frames are over.
 */
#include "autoplay/Monkey.h"

#include <algorithm>
#include <array>

#include "dialogs/DialogGift.h"
#include "dialogs/DialogPaused.h"
#include "engine/Application.h"
#include "game/GameScene.h"

namespace autoplay {
namespace {

constexpr int kWildFrames = 6000;
constexpr std::array kPaces{1, 3, 10, 30};
// Divided by the pace because meddle itself runs only once in so many frames: at pace 10 the
// chance is 1 in 30 for each call, so about 1 in 300 for each frame.
constexpr int kFramesPerPauseDialogTap = 300;

constexpr std::array kJavaMethods{
    "show_full",   "beGiftAvailable", "ShowPopAd_New_End", "getPopOccur",  "showIcon",
    "hideIcon",    "native_hide",     "ad_on_loading",     "ad_on_paused", "ad_on_win_fail",
    "level_start", "level_win",       "level_fail",        "rate",         "can_PlayVideo",
    "play_Video",  "getObj",
};

enum class Prank { Swap, Press, TapBoard, TapWindow, PauseButton, BackKey, Background };

/// Each prank as often as it should come.
const std::vector<Prank> kPranks = [] {
  std::vector<Prank> pranks;
  // The shares add up to 200, so a press comes in 45 of 100 picks and the pause button in one of
  // 200.
  for (const auto& [prank, share] : {std::pair{Prank::Swap, 60},
                                     {Prank::Press, 90},
                                     {Prank::TapBoard, 30},
                                     {Prank::TapWindow, 15},
                                     {Prank::PauseButton, 1},
                                     {Prank::BackKey, 2},
                                     {Prank::Background, 2}}) {
    pranks.insert(pranks.end(), share, prank);
  }
  return pranks;
}();

// Walks the whole tree, the node itself included, and appends to what the list already holds.
void collectSprites(const Node* node, std::vector<const Node*>& sprites) {
  if (dynamic_cast<const Sprite*>(node)) sprites.push_back(node);
  for (const Node* child : node->children()) collectSprites(child, sprites);
}

// Needs an open pause dialog; calmDown checks for one before it asks.
bool isOfferingGift() {
  return std::ranges::any_of(GameScene::dialogPaused->children(), [](const Node* child) {
    return dynamic_cast<const DialogGift*>(child);
  });
}

}  // namespace

Monkey::Monkey(Game& game, std::uint64_t seed) : Player(game, seed), pace_(dice_.pick(kPaces)) {
  for (const char* method : kJavaMethods) {
    // Each method gets dice of its own, so the number of Java calls does not shift the monkey's
    // later choices. About one call in eight gets no value.
    game.activity.setHandler(method, [dice = Dice(dice_.below(1 << 30))](const auto&) mutable {
      const bool throws = dice.oneIn(8);
      return throws ? std::nullopt : std::optional(dice.below(2));
    });
  }
  // What the screens before a level would have left: the ad's edge, earlier failures, a gift.
  Flag::Y_button = static_cast<int>(Flag::Win_H / 4);
  Flag::TIME_OF_FAIL = dice_.oneIn(2) ? 2 : 0;
  if (dice_.oneIn(3)) {
    DialogGift::type_gift = dice_.pick(std::array{GIFT_HENG, GIFT_SHU, GIFT_BOMB, GIFT_KING});
    DialogGift::type_color = dice_.pick(std::array{COLOR_RED, COLOR_BLUE, COLOR_YELLOW});
    DialogGift::type_num = 1 + dice_.below(3);
  }
}

bool Monkey::isTired() const { return frames_ >= kWildFrames; }

// The frame is counted before the test, so frame 6000 is already a calm one. Calming is repeated
// in every later frame, because a dialog may still be open or open anew.
void Monkey::act() {
  ++frames_;
  if (isTired()) {
    calmDown();
    Player::act();
  } else if (dice_.oneIn(pace_)) {
    meddle();
  }
}

void Monkey::meddle() {
  if (inBackground_ && dice_.oneIn(2)) return setBackground(false);
  // While a finger is down, about nine calls in ten go to it. The rest fall through, so other
  // pranks also happen in the middle of a drag.
  if (finger_ && !dice_.oneIn(10)) return moveFinger();
  // Most of the pause dialog leads out of the level, which would end the attempt early.
  if (GameScene::dialogPaused && !dice_.oneIn(kFramesPerPauseDialogTap / pace_))
    return engine::stage().backKeyReleased();
  if (!GameScene::layerPaused->children().empty() && dice_.oneIn(4)) {
    return tapSomething(GameScene::layerPaused);
  }
  switch (dice_.pick(kPranks)) {
    case Prank::Swap:
      if (const std::optional<Swap> swap = findSwap()) game_.swap(*swap);
      return;
    case Prank::Press:
      return pressDown(anywhereOnBoard());
    case Prank::TapBoard:
      return game_.tap(anywhereOnBoard());
    case Prank::TapWindow:
      return game_.tap(Flag::windowPoint(dice_.between(0, 1), dice_.between(0, 1)));
    case Prank::PauseButton:
      return game_.tap({Flag::Win_W - Flag::Len / 2, Flag::Win_H - Flag::Len});
    case Prank::BackKey:
      return engine::stage().backKeyReleased();
    case Prank::Background:
      return setBackground(true);
  }
}

// Remembers the place, so that later calls can move the finger on from there or lift it.
void Monkey::pressDown(Vec2 location) {
  finger_ = location;
  engine::stage().touchBegan(location);
}

// Needs a finger that is down. Two calls in three move it on; the others end the touch, about one
// in six of them by cancelling, and forget the finger.
void Monkey::moveFinger() {
  if (!dice_.oneIn(3)) {
    *finger_ += Vec2{dice_.between(-1, 1), dice_.between(-1, 1)} * (Flag::Len * 0.7f);
    engine::stage().touchMoved(*finger_);
    return;
  }
  if (dice_.oneIn(6)) {
    engine::stage().touchCancelled();
  } else {
    engine::stage().touchEnded(*finger_);
  }
  finger_.reset();
}

void Monkey::tapSomething(const Node* root) {
  std::vector<const Node*> sprites;
  collectSprites(root, sprites);
  if (sprites.empty()) return;
  const Node* sprite = dice_.pick(sprites);
  // Worked out once, before the first tap, so the repeated taps do not need the sprite to be still
  // there.
  const Vec2 centre = sprite->toWindow(sprite->contentSize().centre());
  do game_.tap(centre);
  while (dice_.oneIn(3));
}

void Monkey::setBackground(bool inBackground) {
  // Only a change reaches the application, so calmDown can ask for the foreground in every frame.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  engine::Application* application = engine::Application::instance();
  inBackground ? application->onEnterBackground() : application->onEnterForeground();
}

void Monkey::calmDown() {
  setBackground(false);
  if (finger_) engine::stage().touchEnded(*std::exchange(finger_, std::nullopt));
  if (!GameScene::dialogPaused) return;
  // The gift offer of a retry is left by one of its own ways on.
  if (isOfferingGift()) {
    tapSomething(GameScene::dialogPaused);
  } else {
    engine::stage().backKeyReleased();
  }
}

Vec2 Monkey::anywhereOnBoard() {
  const Vec2 within{dice_.between(-0.5f, 0.5f), dice_.between(-0.5f, 0.5f)};
  // The offset is at most half a cell each way, which keeps the point within the chosen cell.
  return dice_.pick(GameScene::getVisibleCubeList())->position() + within * Flag::Len;
}

}  // namespace autoplay
