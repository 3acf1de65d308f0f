/*
 * Shows a score in digits of the given colour that rise, fade and remove themselves, and books the
 * same score in the shared state, where the flags ask for a redraw.
 */
#include "game/LableFloat.h"

#include <array>

#include "state/Layout.h"

namespace {

constexpr float kScale = 0.6f;
constexpr float kRiseSeconds = 0.7f;
constexpr float kSolidSeconds = 0.3f;
constexpr float kFadeSeconds = 0.4f;

/// What has no colour of its own gets the red digits.
const LabelNew::DigitFrames& digitsOf(int colour) {
  // Built on the first call and kept for all later ones.
  static const std::array<LabelNew::DigitFrames, kColorCount> sets{
      LabelNew::digitFrames("boom0_0"), LabelNew::digitFrames("boom1_0"),
      LabelNew::digitFrames("boom2_0"), LabelNew::digitFrames("boom3_0"),
      LabelNew::digitFrames("boom4_0")};
  return sets[colour >= 0 && colour < kColorCount ? colour : 0];
}

void addToScore(int score) {
  Flag::FLAG_SCORE_USER += score;
  Flag::FLAG_UPDATE_SCORE = true;
  Flag::userprog = Flag::getUserProg();
  logDebug("Flag::userprog : %f", Flag::userprog);
  Flag::FLAG_UPDATE_PROG = true;
}

}  // namespace

LableFloat* LableFloat::make(Node* parent, Vec2 pos, int score, int colour) {
  LableFloat* box = addAt(parent, create(), pos, kScale);
  box->setDigits(score, digitsOf(colour));
  // The two sequences run side by side and must last equally long: 0.3 s solid plus 0.4 s fading
  // matches the 0.7 s rise, after which the box is removed.
  box->run(act::sequence(act::delay(kSolidSeconds), act::fadeOut(kFadeSeconds)));
  box->run(act::sequence(act::moveBy(kRiseSeconds, {0, Flag::Len / 2}), act::remove()));
  addToScore(score);
  return box;
}
