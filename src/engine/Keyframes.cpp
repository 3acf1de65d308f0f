/*
 * Computes animated values at a given frame and draws layers with them. A track finds the keys
 * around the frame and blends their values; a layer combines its tracks into a placement and an
 * opacity.
 */
#include "engine/Keyframes.h"

#include <algorithm>

namespace engine {
namespace {

float shape(Track::Ease ease, float t) {
  switch (ease) {
    case Track::Ease::Linear:
      break;
    case Track::Ease::In:
      return t * t;
    case Track::Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Track::Ease::InOut:
      return t * t * (3 - 2 * t);
    case Track::Ease::Hold:
      // No progress, so the value stays put until the next key takes over.
      return 0;
  }
  return t;
}

}  // namespace

float framesIn(float seconds) {
  constexpr float kFramesPerSecond = 60;
  // Floats add up such fractions without rounding.
  constexpr float kPartsOfAFrame = 1024;
  return std::round(seconds * kFramesPerSecond * kPartsOfAFrame) / kPartsOfAFrame;
}

float Track::at(float frame) const {
  if (keys.empty()) return constant;
  // Finds the first key after `frame`; the keys must be sorted by frame. Of two keys on the same
  // frame the later one wins, and the division below never meets a zero span.
  const auto next = std::partition_point(keys.begin(), keys.end(),
                                         [=](const Key& key) { return key.frame <= frame; });
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  const float progress = (frame - last.frame) / (next->frame - last.frame);
  // From value 0 at frame 10 to 8 at frame 20, frame 15 gives 4 with `Linear` and 2 with `In`.
  return last.value + (next->value - last.value) * shape(last.ease, progress);
}

Transform Tracks::placementAt(float frame, Vec2 pivot) const {
  return Transform::placing({x.at(frame), y.at(frame)}, {scaleX.at(frame), scaleY.at(frame)},
                            rotation.at(frame), pivot);
}

void AnimatedLayer::draw(const Painter& painter, float frame) const {
  if (frame < from || frame > to) return;
  const float opacity = tracks.opacity.at(frame);
  if (opacity <= 0) return;
  const Vec2 pivot = picture->size().at(anchor.x, anchor.y);
  painter.within(tracks.placementAt(frame, pivot), opacity).draw(*picture, {}, brush);
}

}  // namespace engine
