#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Keyframes.h"

namespace engine {

/// A timeline file. As it is made, it is one empty frame.
struct TimelineData {
  float frames = 1;
  std::vector<AnimatedLayer> layers;
};

struct BoneAnimation {
  float frames = 1;
  /// One for each bone of the skeleton.
  std::vector<Tracks> bones;
};

/// A skeleton file. Bones are known by their index, and a parent comes before its children.
struct SkeletonData {
  struct Bone {
    std::optional<std::size_t> parent;
    Vec2 position;
    float rotation;
  };

  struct Part {
    std::size_t bone;
    AnimatedLayer layer;
  };

  std::vector<Bone> bones;
  std::vector<Part> parts;
  std::map<std::string, BoneAnimation, std::less<>> animations;
};

// Both throw FormatError.
TimelineData readTimeline(std::string_view text);
SkeletonData readSkeleton(std::string_view text);

}  // namespace engine
