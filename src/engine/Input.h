#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// Hands touches and the back key to a scene's listeners, front to back.
class Input {
 public:
  void touchBegan(const Node& scene, Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();
  static void backKeyReleased(const Node& scene);

 private:
  /// Weak, so that a listener whose node has been removed hears nothing more.
  template <class Listener>
  using Listeners = std::vector<std::weak_ptr<Listener>>;

  template <class Listener>
  static void collect(const Node& node, std::shared_ptr<Listener> Node::*kind,
                      Listeners<Listener>& found);

  Listeners<TouchListener> claimants_;
};

}  // namespace engine
