/*
 * Builds numbers from digit sprites, and texts from bitmap fonts, as children of a given node.
 * makeX and makeX2 create a box, let fillWithDigits fill and size it, then place and scale it as a
 * whole, so the sprites inside keep unscaled coordinates.
 */
#include "state/LabelNew.h"

#include <algorithm>

#include "engine/Text.h"
#include "state/Flag.h"

namespace {

constexpr float kOverlappingStep = 0.85f;

void addText(Node* parent, Vec2 pos, const std::string& text, float scale,
             std::string_view fontFile) {
  Node* label = parent->addChild(engine::Text::create(text, fontFile));
  label->setPosition(pos);
  label->setScale(scale);
}

}  // namespace

LabelNew* LabelNew::makeX(Node* parent, Vec2 pos, int number, float scale,
                          const DigitFrames& frames) {
  return makeX2(parent, pos, number, scale, kOverlappingStep, frames);
}

LabelNew* LabelNew::makeX2(Node* parent, Vec2 pos, int number, float scale, float step,
                           const DigitFrames& frames) {
  LabelNew* box = parent->addChild(create());
  // The first frame's size serves as the room for every digit, so `frames` must not be empty.
  fillWithDigits(box, number, frames, step, Flag::getFrame(frames.front()).size());
  box->setPosition(pos);
  box->setScale(scale);
  return box;
}

void LabelNew::makeBMF(Node* parent, Vec2 pos, int number, float scale, std::string_view fontFile) {
  addText(parent, pos, Flag::int_string(number), scale, fontFile);
}

void LabelNew::makeBMFSTR(Node* parent, Vec2 pos, const std::string& text, float scale,
                          std::string_view fontFile) {
  addText(parent, pos, text, scale, fontFile);
  logDebug("label : %s", text.c_str());
}

LabelNew::DigitFrames LabelNew::digitFrames(const std::string& prefix) {
  DigitFrames frames;
  // Ascending order matters: fillWithDigits uses a digit's value as the index.
  for (char digit = '0'; digit <= '9'; ++digit) frames.push_back(prefix + digit + ".png");
  return frames;
}

void LabelNew::fillWithDigits(Node* box, int number, const DigitFrames& frames, float step,
                              Size cell) {
  float place = 0;
  // Cutting at 0 keeps a '-' out of the text, which would give the index -3 below.
  for (const char digit : Flag::int_string(std::max(number, 0))) {
    Sprite* sprite = box->addChild(Flag::getSpriteOrBlank(frames[digit - '0']));
    sprite->setPosition(sprite->contentSize().at(0.5f + place * step, 0.5f));
    ++place;
  }
  // The width counts whole cells whatever `step` is: three digits of 20 get 60, even when `step`
  // is 0.85.
  box->setContentSize({place * cell.width, cell.height});
  box->setAnchor({0.5f, 0.5f});
}
