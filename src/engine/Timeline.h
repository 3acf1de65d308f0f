#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"

namespace engine {

struct TimelineData;

/// Plays a keyframed effect file round its position. Playing is an action, so it pauses with them.
class Timeline : public Node {
 public:
  /// A missing or damaged file gives a timeline of one empty frame.
  static Timeline* create(std::string_view file);

  /// At the last frame it calls back and removes itself.
  void playOnce(std::function<void()> atLastFrame = {});
  void playLooped();

 protected:
  void draw(Painter& painter) const override;

 private:
  void play(Action action);

  const TimelineData* data_ = nullptr;
  float frame_ = 0;
};

}  // namespace engine
