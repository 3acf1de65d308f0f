#pragma once

#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

struct BoneAnimation;
struct SkeletonData;

/// A bone animation with its root at the node's position.
class Skeleton : public Node {
 public:
  /// Missing or damaged files give a skeleton that shows nothing.
  static Skeleton* create(std::string_view file, std::string_view atlasFile);

  void playLooped(std::string_view animation);

 protected:
  void draw(Painter& painter) const override;

 private:
  /// A bone as it stands now, in the node's space.
  struct PosedBone {
    Transform placement;
    float opacity = 1;
  };

  void poseBones();

  const SkeletonData* data_ = nullptr;
  /// Null in the rest pose.
  const BoneAnimation* animation_ = nullptr;
  std::vector<PosedBone> bones_;
  float frame_ = 0;
};

}  // namespace engine
