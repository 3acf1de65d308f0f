/*
 * Draws a cached frame whole, or for a progress bar just its left part. Setting a frame also sets
 * the content size, so anchoring and hit tests follow the picture.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Painter.h"

namespace engine {
namespace {

constexpr float kFull = 100;

}  // namespace

void Sprite::setFrame(const Frame& frame) {
  // Just the address is kept, so the frame must outlive its use here.
  frame_ = &frame;
  setContentSize(frame.size());
}

void Sprite::setPicture(std::string_view file) { setFrame(assets().picture(file)); }

void Sprite::draw(Painter& painter) const {
  if (frame_) painter.draw(*frame_, {}, {.filter = filter_});
}

ProgressBar* ProgressBar::create(std::string_view file) {
  auto* bar = engine::create<ProgressBar>();
  if (bar) bar->setPicture(file);
  return bar;
}

void ProgressBar::setPercentage(float percentage) {
  // NaN fails the comparison and gives 0.
  percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressBar::draw(Painter& painter) const {
  if (frame()) painter.drawLeftPart(*frame(), percentage_ / kFull, {.filter = filter()});
}

}  // namespace engine
