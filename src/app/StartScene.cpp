/*
 * Builds the title screen and, on the way, works out the cell size and button height that later
 * scenes use. The play button is animated in two stages: it pops in at once, a timer raises
 * flag_set when that is over, and the next update starts the lasting pulse. Button clicks are told
 * apart by name in one handler, while each switch calls its own method through a member pointer.
 */
#include "app/StartScene.h"

#include <utility>

#include "app/LevelScene2.h"
#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "state/ADUtil.h"
#include "state/DataLevel.h"
#include "state/Flag.h"
#include "state/JavaCall.h"
#include "state/Layout.h"
#include "state/Switches.h"

namespace {

// The buttons' names.
constexpr std::string_view kPlay = "btn_game_play";
constexpr std::string_view kRate = "button_rate";
constexpr std::string_view kCharts = "button_charts";

constexpr int kButtonZ = 1;
// As long as the pop-in in makeScale_Play, 0.3 + 0.1 + 0.1 seconds. A longer pop-in needs a longer
// wait, or two scalings would run on the button together.
constexpr float kSecondsUntilPulse = 0.5f;
constexpr float kPulseSeconds = 1.25f;
constexpr float kSecondsUntilMap = 0.1f;

float pieceScale() { return Flag::byPhone(1, Flag::SCALE_Y); }

/// So many places to the right of the middle of the bottom row.
Vec2 rowPlace(float places) {
  // Counted on a picture 480 wide and then stretched to the window. In a window of that width, one
  // place to the right is x = 360 on a normal phone and 330 on a small one.
  return {(240 + places * Flag::byPhone(120, 90)) * Flag::Win_W / 480, Flag::SCALE_Y * 150};
}

/// Shorter screens get smaller cells, so that the board clears the title bar.
float cellSide() {
  // A window of 480 by 600 has a ratio of 1.25 and gets cells of 35.4. At 480 by 640 the
  // small-phone branch below gives 38.3, and at 480 by 800 the normal one gives 50.4.
  if (Flag::Win_H / Flag::Win_W <= 1.3f) return (Flag::Win_W - 20) / 13;
  return Flag::byPhone((Flag::Win_W - 1) / 9.5f, (Flag::Win_W - 20) / 12);
}

}  // namespace

bool StartScene::init() {
  if (!Layer::init()) return false;
  enableBackKey();
  addBackground(this, "startbg0.jpg");
  Flag::Len = cellSide();
  logDebug("Len is : %f", Flag::Len);
  addAt(this, Flag::getSpriteOrBlank("logo_all.png"), Flag::windowPoint(0.5f, 0.95f * 670 / 800),
        pieceScale());
  addButtons();
  ADUtil::showIcon();
  addSwitches();
  if (Flag::flag_en_music) Flag::playMusic(kGameMusic);

  scheduleUpdate();
  run(act::after(kSecondsUntilPulse, [] { flag_set = true; }));

  // Converts from screen to window units, dropping the fraction: 301 at a ratio of 2 becomes 150.
  // It relies on scanel_change having been measured at launch.
  Flag::Y_button = static_cast<int>(static_cast<float>(Flag::get_Y_Button()) / Flag::scanel_change);
  logDebug("Flag::Y_button --- %d", Flag::Y_button);
  return true;
}

void StartScene::update(float /*seconds*/) {
  // The exchange clears the flag as it reads it, so the endless action is started once and not
  // again in each frame.
  if (std::exchange(flag_set, false)) makeScaleAction(playButton);
}

void StartScene::addButtons() {
  playButton = addButton(kPlay, "btn_play_big.png", Flag::windowPoint(0.5f, 0.45f));
  makeScale_Play(playButton);
  addButton(kRate, "btn_rate.png", rowPlace(1));
  addButton(kCharts, "btn_charts.png", rowPlace(1.5f))->setVisible(false);
}

Node* StartScene::addButton(std::string_view name, std::string_view image, Vec2 position) {
  // The name is captured as a view, not copied, so it must outlive the button, as the constants
  // above do.
  auto* button =
      engine::Button::create(image, [name](Node* sender) { onButtonClick(sender, name); });
  return addAt(this, button, position, pieceScale(), kButtonZ);
}

void StartScene::onButtonClick(Node* sender, std::string_view name) {
  Flag::playSound(SoundId::Button);
  if (name == kPlay) {
    sender->run(act::after(kSecondsUntilMap,
                           [] { engine::stage().replaceScene(LevelScene2::createScene()); }));
  } else if (name == kRate) {
    logDebug("rate ....");
    Rate_GooglePlay();
  } else if (name == kCharts) {
    logDebug("rank ....");
    Rank_GooglePlay();
  }
}

void StartScene::addSwitches() {
  musicCheckBox = addSwitch("music0.png", "music1.png", rowPlace(-1), DataLevel::getEnMusic(),
                            &StartScene::SelectedEvent_Music);
  soundCheckBox = addSwitch("sound0.png", "sound1.png", rowPlace(0), DataLevel::getEnSound(),
                            &StartScene::SelectedEvent_Sound);
}

Node* StartScene::addSwitch(std::string_view box, std::string_view mark, Vec2 position, bool on,
                            void (StartScene::*changed)(bool on)) {
  // The box reports whether it is checked, which means off here, so the value is turned round
  // before it reaches the handler. A setting that is on therefore starts unchecked.
  auto* checkBox = engine::CheckBox::create(
      {box, box, mark, mark}, [this, changed](Node*, bool off) { (this->*changed)(!off); });
  checkBox->setChecked(!on);
  return addAt(this, checkBox, position, pieceScale());
}

void StartScene::makeScale_Play(Node* button) {
  const float scale = pieceScale();
  // Starts at a tenth, overshoots to 1.15 of the final scale, dips to 0.85 and settles.
  button->setScale(0.1f);
  button->run(act::sequence(act::scaleTo(0.3f, scale * 1.15f), act::scaleTo(0.1f, scale * 0.85f),
                            act::scaleTo(0.1f, scale)));
}

void StartScene::makeScaleAction(Node* button) {
  button->run(act::forever(act::sequence(act::scaleTo(kPulseSeconds, pieceScale() * 1.03f),
                                         act::scaleTo(kPulseSeconds, pieceScale() * 0.97f))));
}

void StartScene::SelectedEvent_Music(bool on) {
  logDebug("%s", on ? "Music On" : "Music Off");
  switchMusic(on);
  Flag::pressedAction(musicCheckBox);
}

void StartScene::SelectedEvent_Sound(bool on) {
  logDebug("%s", on ? "Sound On" : "Sound Off");
  switchSound(on);
  Flag::pressedAction(soundCheckBox);
}

void StartScene::Rate_GooglePlay() { logAndCallJava("call rate", kRateMethod); }

void StartScene::Rank_GooglePlay() {
  if (engine::activity().has({"getObj", "()Ljava/lang/Object;"})) logDebug("rank.........0");
  logAndCallJava("rank.........1", instanceMethod("rank", "()V"));
}

void StartScene::onKeyReleased() {
  logDebug("-------------------------BACK CLICKED");
  Flag::playSound(SoundId::Button);
  // No scene lies before this one, so the key is passed to the Java side instead.
  logAndCallJava("call XXX", {"MyExit", "()V"});
}
