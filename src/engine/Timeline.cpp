/*
 * Moves frame_ forward through an action on the node and draws each layer of the loaded data at
 * that frame. Both ways of playing go through play, which starts again from frame 0.
 */
#include "engine/Timeline.h"

#include "engine/Engine.h"
#include "engine/formats/Animations.h"

namespace engine {
namespace {

constexpr int kPlayingTag = -2;

}  // namespace

Timeline* Timeline::create(std::string_view file) {
  auto* timeline = engine::create<Timeline>();
  if (timeline) timeline->data_ = &assets().timeline(file);
  return timeline;
}

void Timeline::playOnce(std::function<void()> atLastFrame) {
  const auto advance = [this](float seconds) {
    frame_ += framesIn(seconds);
    // False ends the stepping and lets the sequence go on to the callback and the removal.
    return frame_ < data_->frames;
  };
  play(act::sequence(act::everyStep(advance), act::call(std::move(atLastFrame)), act::remove()));
}

void Timeline::playLooped() {
  play(act::everyStep([this](float seconds) {
    // Keeps the overshoot: with 60 frames, 59.5 plus 1 goes on at 0.5.
    frame_ = std::fmod(frame_ + framesIn(seconds), data_->frames);
    return true;
  }));
}

void Timeline::play(Action action) {
  // Two playing actions would both advance frame_, so the earlier one has to stop first.
  stopActions(kPlayingTag);
  frame_ = 0;
  run(std::move(action), kPlayingTag);
}

void Timeline::draw(Painter& painter) const {
  for (const AnimatedLayer& layer : data_->layers) layer.draw(painter, frame_);
}

}  // namespace engine
