/*
 * Stores a new best score, builds the win screen as a panel or as a row beside an ad, and sets off
 * the fireworks. init reads the old best score before the base class is initialised, since both
 * layouts show it next to the new one. The continue button first changes the global chapter and
 * level and then calls startChosenLevel, while trying again leaves them as they are.
 */
#include "dialogs/DialogWin.h"

#include <array>

#include "game/GameScene.h"
#include "state/DataLevel.h"
#include "state/Effects.h"
#include "state/Fonts.h"
#include "state/LabelNew.h"
#include "state/Layout.h"

namespace {

constexpr std::array kStarFrames{"win_star0.png", "win_star1.png", "win_star2.png",
                                 "win_star3.png"};
constexpr float kPanelButtonScale = 0.8f;

/// Its place is in fractions of the window.
struct Firework {
  float delay;
  Vec2 place;
  float scale;
};

// With kFireworksStart added, the first goes off after 0.2 + 0.6 = 0.8 s and the last after 2.6 s.
constexpr std::array<Firework, 7> kFireworks{{
    {0.2f, {0.5f, 0.8f}, 0.5f},
    {0.55f, {0.75f, 0.8f}, 0.5f},
    {0.75f, {0.25f, 0.8f}, 0.5f},
    {1.2f, {0.5f, 0.7f}, 1.3f},
    {1.4f, {0.3f, 0.8f}, 0.3f},
    {1.8f, {0.3f, 0.75f}, 0.2f},
    {2.0f, {0.75f, 0.7f}, 0.2f},
}};
/// Every firework waits this long on top of its own delay.
constexpr float kFireworksStart = 0.6f;
/// Above the dialog.
constexpr int kFireworkZ = 10;

// stars indexes the four frames, so it must lie between 0 and 3.
void addStars(Node* plate, int stars, float heightFraction) {
  addAt(plate, Flag::getSpriteOrBlank(kStarFrames[stars]),
        plate->contentSize().at(0.5f, heightFraction));
}

}  // namespace

DialogWin* DialogWin::make() {
  Flag::playSound(SoundId::Win);
  return create();
}

bool DialogWin::init() {
  const int chapter = GameScene::GAME_CHARPTER;
  const int level = GameScene::GAME_LEVEL;
  // Read before the new score is stored: with an old best of 900 and a score of 1200, 1200 is
  // saved while the dialog still shows 900 as the best.
  bestScore = DataLevel::getBestScore(chapter, level);
  if (bestScore < Flag::FLAG_SCORE_USER) {
    DataLevel::setBestScore(chapter, level, Flag::FLAG_SCORE_USER);
  }

  if (!ResultDialog::init()) return false;
  // Not reached when the base fails, so a dialog that was not built leaves no firework timers
  // behind.
  for (const auto& [delay, place, scale] : kFireworks)
    playDelayAction(delay, place.x, place.y, scale);
  return true;
}

void DialogWin::makeUi_panel() {
  bg = addLevelPanel("dialog_win.png");
  addScores(bg, {0.75f, 0.33f}, {0.75f, 0.22f});
  addStarRate_new(bg, Flag::getStarRate());

  AddSpriteButton(bg, "btn_close.png", {0.97f, 0.85f}, exitBy(goToMap));
  Node* again = AddSpriteButton(bg, "btn_tryagain.png", {0.3f, 0.03f},
                                exitBy([this] { startChosenLevel(this); }));
  // Moving on to a new chapter stops at kMapChapters here, while the button beside the ad goes up
  // to kChapterCount.
  Node* next = AddSpriteButton(bg, "btn_continue.png", {0.7f, 0.03f}, exitBy([this] {
                                 chooseNextLevel(kMapChapters);
                                 startChosenLevel(this);
                               }));
  awaitPopIn(again, kFirstButtonTag);
  awaitPopIn(next, kSecondButtonTag);
  // Both buttons wait for the panel's callback and then pop in.
  makeScaleAction(bg, [again, next] {
    makeScale_1(again);
    makeScale_2(next);
  });
}

void DialogWin::makeUi_native() {
  Node* menu = AddSpriteButton_native("btn_menux.png", kLeftButtonX, kFirstButtonTag, goToMap);
  // This button is the only way into the chapter that is not on the map.
  Node* next = AddSpriteButton_native("btn_continue.png", kRightButtonX, kSecondButtonTag, [this] {
    chooseNextLevel(kChapterCount);
    startChosenLevel(this, kRaisedGiftZ);
  });
  makeScale_1(menu);
  makeScale_2(next);

  const Vec2 place{Flag::Win_W / 2, Flag::Y_button + 0.27f * Flag::Win_H};
  Node* plate = addAt(this, Flag::getSpriteByTex("txt_win.png"), place, Flag::byPhone(1, 0.8f),
                      /*zOrder=*/2);
  addScores(plate, {0.8f, 0.265f}, {0.8f, 0.1f});
  addStarRate_native_new(plate, Flag::getStarRate());
}

void DialogWin::addScores(Node* plate, Vec2 scoreAt, Vec2 bestAt) const {
  const auto add = [plate](int score, Vec2 at) {
    LabelNew::makeBMFSTR(plate, plate->contentSize().at(at.x, at.y), Flag::int_string(score), 1,
                         kScoreFont);
  };
  add(Flag::FLAG_SCORE_USER, scoreAt);
  add(bestScore, bestAt);
}

void DialogWin::addStarRate_new(Node* panel, int stars) { addStars(panel, stars, 271.f / 428); }

void DialogWin::addStarRate_native_new(Node* plate, int stars) {
  addStars(plate, stars, 140.f / 260);
}

void DialogWin::makeScale_1(Node* button) { popButton(button, kPanelButtonScale); }

void DialogWin::makeScale_2(Node* button) { popLastButton(button, kPanelButtonScale); }

// Changes the globals in place. Below the last level only the level rises; after the last level of
// chapter 1 comes chapter 2, level 1, if lastChapter is at least 2.
void DialogWin::chooseNextLevel(int lastChapter) {
  if (GameScene::GAME_LEVEL < kLevelsPerChapter) {
    ++GameScene::GAME_LEVEL;
  } else if (GameScene::GAME_CHARPTER < lastChapter) {
    ++GameScene::GAME_CHARPTER;
    GameScene::GAME_LEVEL = 1;
  } else {
    // The level stays at the chapter's last. A chapter beyond lastChapter is brought back to it,
    // and a player already in lastChapter gets the same level again.
    GameScene::GAME_CHARPTER = lastChapter;
  }
}

// The timer runs on layerAnimation_4 and captures plain numbers, so it needs nothing from the
// dialog when it fires; layerPaused is looked up at that moment.
void DialogWin::playDelayAction(float d, float fx, float fy, float scale) {
  GameScene::layerAnimation_4->run(act::after(kFireworksStart + d, [=] {
    play_csb_success(GameScene::layerPaused, Flag::windowPoint(fx, fy), scale);
  }));
}

void DialogWin::play_csb_success(Node* parent, Vec2 pos, float scale) {
  Flag::playSound(SoundId::Gift);
  playEffect(parent, "win_effect_yanhua.csb", pos, scale)->setZOrder(kFireworkZ);
}
