/*
 * Draws a number as a text node in its own box: show draws the number it is given, and later
 * redraws take the value behind value_.
 */
#include "game/HudNumber.h"

#include "engine/Text.h"
#include "state/Flag.h"
#include "state/Fonts.h"
#include "state/Layout.h"

void HudNumber::show(Node* parent, Vec2 pos, int number) {
  addAt(parent, this, pos);
  setContentSize({1, 1});
  setNumberBMF(number);
  scheduleUpdate();
}

void HudNumber::setNumberBMF(int number) {
  Node* text = engine::Text::create(Flag::int_string(number), kScoreFont);
  addAt(this, text, {}, textScale_)->setTag(kNumberTextTag);
}

void HudNumber::update(float /*seconds*/) {
  if (!redrawRequest_) return;
  // setNumberBMF only adds a text, so the old one must go first.
  removeAllChildren();
  setNumberBMF(value_);
  redrawRequest_ = false;
}
