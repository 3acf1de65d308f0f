#pragma once

#include <string_view>

#include "engine/Node.h"

namespace engine {

/// A bone animation with its root at the node's position.
class Skeleton : public Node {
 public:
  /// Missing or damaged files give a skeleton that shows nothing.
  static Skeleton* create(std::string_view file, std::string_view atlasFile);

  void playLooped(std::string_view animation);

 protected:
  void draw(Painter& painter) const override;
};

}  // namespace engine
