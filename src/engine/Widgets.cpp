/*
 * Turns touches into taps and draws widgets according to whether they are pressed. Widget::init
 * registers the touch handlers, which keep pressed_ up to date and call onTap when a touch ends on
 * the widget; Button and CheckBox supply onTap and read the pressed state in draw.
 */
#include "engine/Widgets.h"

#include "engine/Engine.h"
#include "engine/Painter.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

bool Widget::init() {
  // The result tells the listener whether the touch is on the widget. A finger that slides off
  // releases the look of being pressed, and sliding back on restores it.
  const auto follow = [this](Vec2 location) { return pressed_ = isTouchedAt(location); };
  const auto release = [this](Vec2 location) {
    pressed_ = false;
    // Tested anew at the place where the finger lifts, so a touch can be called off by sliding
    // away. pressed_ is already cleared when onTap runs.
    if (isTouchedAt(location)) onTap();
  };
  listenToTouches({.began = follow, .moved = follow, .ended = release, .cancelled = [this] {
                     pressed_ = false;
                   }});
  return true;
}

bool Widget::isTouchedAt(Vec2 location) const {
  for (const Node* node = this; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return hitTest(location);
}

Button* Button::create(std::string_view file, std::function<void(Button*)> clicked) {
  auto* button = engine::create<Button>();
  if (!button) return nullptr;
  button->setPicture(file);
  button->clicked_ = std::move(clicked);
  return button;
}

void Button::onTap() {
  // A copy, because the callback may remove the button.
  if (const auto clicked = clicked_) clicked(this);
}

void Button::draw(Painter& painter) const {
  const float scale = isPressed() ? kPressedScale : 1;
  const Vec2 middle = contentSize().centre();
  // Scales about the middle, and only what is painted: a button 100 wide is drawn from -5 to 105
  // while its content size stays 100.
  Painter scaled = painter.within(Transform::placing(middle, {scale, scale}, 0, middle));
  Sprite::draw(scaled);
}

CheckBox* CheckBox::create(const Pictures& pictures, std::function<void(CheckBox*, bool)> changed) {
  auto* box = engine::create<CheckBox>();
  if (!box) return nullptr;
  box->setPicture(pictures.box);
  box->boxPressed_ = &assets().picture(pictures.boxPressed);
  box->mark_ = &assets().picture(pictures.mark);
  box->markPressed_ = &assets().picture(pictures.markPressed);
  box->changed_ = std::move(changed);
  return box;
}

void CheckBox::onTap() {
  checked_ = !checked_;
  // The state is turned over first, so the callback gets the new one. It is called through a copy,
  // since onRemoved empties changed_ if the callback removes the box.
  if (const auto changed = changed_) changed(this, checked_);
}

void CheckBox::draw(Painter& painter) const {
  const auto drawCentred = [&](const Frame* picture) {
    // Half the difference in size on each side: a mark 20 wide in a box 40 wide starts at 10.
    painter.draw(*picture, contentSize().centre() - picture->size().centre());
  };
  drawCentred(isPressed() ? boxPressed_ : frame());
  if (checked_) drawCentred(isPressed() ? markPressed_ : mark_);
}

}  // namespace engine
