#pragma once

#include <string>
#include <vector>

#include "engine/Painter.h"

namespace engine {

/// Game time as frames of an animation; a step of 1/60 s is exactly one.
float framesIn(float seconds);

/// One number over time.
struct Track {
  enum class Ease { Linear, In, Out, InOut, Hold };

  struct Key {
    float frame;
    float value;
    /// Shapes the way to the next key.
    Ease ease;
  };

  float at(float frame) const;

  /// The value of a track without keys.
  float constant = 0;
  std::vector<Key> keys{};
};

/// All that can be animated about a layer or a bone.
struct Tracks {
  Transform placementAt(float frame, Vec2 pivot = {}) const;

  Track x;
  Track y;
  Track rotation;
  Track scaleX{1};
  Track scaleY{1};
  Track opacity{1};
};

/// One picture of a timeline or a skeleton.
struct AnimatedLayer {
  void draw(const Painter& painter, float frame) const;

  std::string pictureName;
  /// Found by the asset cache.
  const Frame* picture = &Frame::blank();
  Brush brush;
  Vec2 anchor;
  float from = 0;
  float to = 0;
  Tracks tracks;
};

}  // namespace engine
