/*
 * Builds the pause dialog and leads back to play. The panel starts outside the window, slides in
 * from the left and has its four controls pop in one after another, while flag_moving marks the
 * slides. Both ways of resuming ask beginReturn for permission and end in returnToPlay. The menu
 * button changes the scene instead, and retry goes through startChosenLevel.
 */
#include "dialogs/DialogPaused.h"

#include "game/GameScene.h"
#include "state/ADUtil.h"
#include "state/DataLevel.h"
#include "state/Layout.h"
#include "state/Switches.h"

namespace {

constexpr int kMusicTag = 100;
constexpr int kSoundTag = 200;

/// The row of switches and buttons: its height on the panel, and the scale it settles at.
constexpr float kRowY = 0.28f;
constexpr float kControlScale = 0.95f;

// With flag_has_native set, the panel sits relative to Y_button: for a button picture 100 high it
// is 1.2 * 100 * 0.95 = 114 above it.
float panelY() {
  if (!Flag::flag_has_native) return Flag::Win_H / 2;
  return Flag::Y_button + 1.2f * pictureSize("btn_menu.png").height * kControlScale;
}

}  // namespace

void DialogPaused::makeUi() {
  // The start is one window width left of the middle: in a window 640 wide, x is -320, and the
  // slide by 640 ends at 320.
  bg = addAt(this, Flag::getSpriteOrBlank("bg_paused.png"), {-Flag::Win_W / 2, panelY()});

  // This button is not wrapped in exitBy, because Move_back uses up the exit itself. Wrapped, it
  // would find the exit already taken and do nothing.
  AddSpriteButton(bg, "btn_close.png", {0.94f, 0.68f}, [] { Move_back(bg); });
  Node* menu = AddSpriteButton(bg, "btn_menu.png", {257.f / 480, kRowY}, exitBy([] {
                                 ADUtil::native_hide();
                                 goToMap();
                               }));
  Node* again =
      AddSpriteButton(bg, "btn_retry.png", {400.f / 480, kRowY}, exitBy([this] { retry(); }));
  awaitPopIn(menu, kFirstButtonTag);
  awaitPopIn(again, kSecondButtonTag);

  addSwitch({"musicx0.png", "musicx0_p.png", "musicx1.png", "musicx1_p.png"}, 51.f / 480, kMusicTag,
            DataLevel::getEnMusic(), switchMusic);
  addSwitch({"soundx0.png", "soundx0_p.png", "soundx1.png", "soundx1_p.png"}, 140.f / 480,
            kSoundTag, DataLevel::getEnSound(), switchSound);
  Move_out(bg);
}

void DialogPaused::addSwitch(const engine::CheckBox::Pictures& pictures, float x, int tag, bool on,
                             void (*apply)(bool on)) {
  // The setting is turned round in both directions. Music that is on gives an unchecked box, and
  // checking it passes true as `off`, so apply gets false.
  auto* box = engine::CheckBox::create(pictures, [apply](auto*, bool off) { apply(!off); });
  box->setChecked(!on);
  awaitPopIn(addAt(bg, box, bg->contentSize().at(x, kRowY)), tag);
}

void DialogPaused::Move_out(Node* panel) {
  Flag::playSound(SoundId::PanelSlides);
  flag_moving = true;
  // The last two slides, 15 back and 15 forward, cancel out, so the panel rests where the first
  // one brought it.
  panel->run(act::sequence(slide(0.3f, {Flag::Win_W, 0}),
                           act::call([panel] { popControlsIn(panel); }), slide(0.18f, {-15, 0}),
                           slide(0.18f, {15, 0}), act::call([] { flag_moving = false; })));
}

void DialogPaused::popControlsIn(Node* panel) {
  makeScale_01(panel->childWithTag(kMusicTag));
  makeScale_02(panel->childWithTag(kSoundTag));
  makeScale_1(panel->childWithTag(kFirstButtonTag));
  makeScale_2(panel->childWithTag(kSecondButtonTag));
}

// Each pop-in takes 0.25 + 2 * 0.125 = 0.5 seconds. With delays of 0 to 0.3 they overlap, and the
// last ends after 0.8 seconds.
engine::Action DialogPaused::popInAfter(float seconds, Node* control) {
  return act::sequence(act::delay(seconds),
                       popIn(control, kControlScale, {.settleSeconds = 0.125f}));
}

void DialogPaused::makeScale_01(Node* box) { box->run(popInAfter(0, box)); }
void DialogPaused::makeScale_02(Node* box) { box->run(popInAfter(0.1f, box)); }
void DialogPaused::makeScale_1(Node* button) { button->run(popInAfter(0.2f, button)); }

void DialogPaused::makeScale_2(Node* button) {
  // The retry button finishes last, so the pending pop-up is tied to it.
  button->run(act::sequence(popInAfter(0.3f, button), showPendingPopUp()));
}

bool DialogPaused::beginReturn() {
  DialogPaused* dialog = GameScene::dialogPaused;
  // The first return takes the normal exit. After a retry that exit is spent, and returnsOverGift_
  // allows one more return, clearing itself as it is read. With no open dialog the answer is
  // false.
  return dialog && (dialog->beginExit() || std::exchange(dialog->returnsOverGift_, false));
}

void DialogPaused::Move_back(Node* panel) {
  if (!beginReturn()) return;
  flag_moving = true;
  panel->run(act::sequence(slide(0.15f, {-Flag::Win_W, 0}), act::call([] {
                             flag_moving = false;
                             returnToPlay();
                           })));
}

void DialogPaused::Move_back_native() {
  if (beginReturn()) returnToPlay();
}

void DialogPaused::returnToPlay() {
  // Clearing the pointer also makes a later beginReturn answer false.
  dismiss(GameScene::dialogPaused);
  GameScene::STATE_OF_GAME = STATE_PLAYING;
  GameScene::_resume();
  ADUtil::native_hide();
}

void DialogPaused::retry() {
  ADUtil::native_hide();
  ++Flag::TIME_OF_FAIL;
  // A back key in the frame of the retry leaves it standing; a later one goes back to play.
  if (startChosenLevel(this)) run(act::call([this] { returnsOverGift_ = true; }));
}
