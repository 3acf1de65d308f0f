/*
 * Shows the level's goal on a plate and starts play once the plate has left. makeUi puts either a
 * score or a row of icons with counts on it; then Move_out, Move_back and startPlay follow one
 * another, each called at the end of the action before it. STATE_OF_GAME is set to playing only in
 * the last step, so that chain has to run to its end.
 */
#include "dialogs/DialogTarget.h"

#include <array>

#include "dialogs/DialogGuide.h"
#include "game/GameScene.h"
#include "game/Goals.h"
#include "game/LableTarget.h"
#include "state/Layout.h"

namespace {

constexpr float kRestSeconds = 1;
/// A count is a child of its icon, and makes up for the icon's scale.
constexpr float kCountScale = 3.5f;
/// Between two icons, in plate widths, by the number of icons.
constexpr std::array<float, kColorCount + 1> kIconSpacing{0, 0, 0.15f, 0.15f, 0.2f, 0.17f};

struct IconStyle {
  float scale;
  bool high;
  /// In fractions of the icon's size.
  Vec2 countAt;
};

IconStyle iconStyle(TargetType type) {
  switch (type) {
    case TARGET_BRICK:
      return {0.3f, false, {0.95f, -0.02f}};
    case TARGET_CREAM:
      return {0.3f, false, {0.9f, 0.1f}};
    case TARGET_KING:
      return {0.3f, false, {0.95f, 0}};
    default:
      return {0.35f, true, {0.95f, 0}};
  }
}

}  // namespace

void DialogTarget::makeUi() {
  const bool timed = Flag::flag_mode_move_or_time == MODE_TIME;
  bg = addAt(this, Flag::getSpriteOrBlank(timed ? "goalplate_t.png" : "goalplate_m.png"),
             Flag::windowPoint(-0.5f, 0.55f), Flag::byPhone(1, 0.85f));

  const TargetType goal = GameScene::getTargetType();
  // Either setting is enough for the score plate, so TARGET_SCORE never reaches makeLabel.
  if (Flag::flag_mode_collect_or_scores == GOAL_SCORE || goal == TARGET_SCORE) {
    const Size size = bg->contentSize();
    LableTarget::make(bg, size.at(0.475f, 0.45f), Flag::FLAG_SCORE_TARGET, 1);
    addAt(bg, Flag::getSpriteOrBlank("txt_getscores.png"), size.at(0.5f, 0.45f));
  } else {
    makeLabel(bg, goal);
  }
  Flag::playSound(SoundId::PanelSlides);
  Move_out(bg);
}

void DialogTarget::makeLabel(Node* plate, TargetType type) {
  const IconStyle style = iconStyle(type);
  const std::vector<Goal> goals = goalsOf(type);
  const std::vector<Vec2> points =
      getPointList(plate->contentSize(), static_cast<int>(goals.size()), style.high);
  for (std::size_t i = 0; i < goals.size(); ++i) {
    Node* icon = addAt(plate, Flag::getSpriteOrBlank(goals[i].icon), points[i], style.scale);
    // With an icon scale of 0.3 the count appears at 0.3 * 3.5 = 1.05 of its own size.
    LableTarget::makeBMF(icon, icon->contentSize().at(style.countAt.x, style.countAt.y),
                         goals[i].target, kCountScale);
  }
}

// The count indexes kIconSpacing, so it must not exceed kColorCount. Three icons stand 0.15 of the
// plate's width apart, five 0.17.
std::vector<Vec2> DialogTarget::getPointList(Size plate, int count, bool high) {
  return pointsInRow(plate.at(0.5f, high ? 0.23f : 0.22f), plate.width * kIconSpacing[count],
                     count);
}

void DialogTarget::Move_out(Node* plate) {
  Flag::playSound(SoundId::PanelSlides);
  // The plate starts at -0.5 of the window's width, so a slide by sizeX.width brings it to the
  // middle. The moves by 10 and -10 cancel out, and the opposite slide in Move_back returns it to
  // where it began.
  plate->run(act::sequence(slide(0.25f, {sizeX.width, 0}), slide(0.1f, {10, 0}),
                           slide(0.1f, {-10, 0}), act::call([this, plate] { Move_back(plate); })));
}

void DialogTarget::Move_back(Node* plate) {
  plate->run(act::sequence(act::delay(kRestSeconds), slide(0.1f, {-sizeX.width, 0}),
                           act::call(startPlay)));
}

void DialogTarget::startPlay() {
  flag_over = true;
  DialogGuide::step = 0;
  dismiss(GameScene::dialogTarget);
  GameScene::STATE_OF_GAME = STATE_PLAYING;
}
