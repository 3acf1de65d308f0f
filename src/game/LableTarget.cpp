/*
 * Builds a goal number in one of two ways: make scales the box and fills it with digit sprites,
 * while makeBMF leaves the box unscaled and scales the text inside it, tagged as in HudNumber.
 */
#include "game/LableTarget.h"

#include "engine/Text.h"
#include "game/HudNumber.h"
#include "state/Fonts.h"
#include "state/Layout.h"

LableTarget* LableTarget::make(Node* parent, Vec2 pos, int number, float scale) {
  LableTarget* box = addAt(parent, create(), pos, scale);
  box->setDigits(number, LabelNew::digitFrames("mt"));
  return box;
}

LableTarget* LableTarget::makeBMF(Node* parent, Vec2 pos, int number, float scale) {
  LableTarget* box = addAt(parent, create(), pos);
  box->setContentSize({1, 1});
  Node* text = engine::Text::create(Flag::int_string(number), kGoalFont);
  addAt(box, text, {}, scale)->setTag(kNumberTextTag);
  return box;
}
