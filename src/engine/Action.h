#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

/// Something that happens to a node over game time. Make one with the functions in `act`.
class Motion {
 public:
  virtual ~Motion() = default;

  /// Plays `seconds` more. Once it has ended it answers the time it did not need.
  virtual std::optional<float> advance(Node& target, float seconds) = 0;
  /// Makes it ready to be played again.
  virtual void rewind() = 0;
  /// It has been stopped for good, perhaps from inside `advance`, and must call nothing more.
  virtual void breakOff() {}
};

using Action = std::unique_ptr<Motion>;

/// The actions. Durations are in seconds, and all progress is linear. An action reads the node's
/// state when it starts to play. Every kind of move is applied as a difference, so two moves
/// on one node add up.
namespace act {

Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
/// One parabolic hop, `height` above the straight line.
Action jumpBy(float seconds, Vec2 offset, float height);
/// A cubic curve from where the node stands; all three points are in the parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action rotateBy(float seconds, float degrees);
Action fadeOut(float seconds);
Action delay(float seconds);
Action call(std::function<void()> callback);
/// Takes the node off its parent.
Action remove();
/// Calls `step` with the time that has passed, every step, until it answers false.
Action everyStep(std::function<bool(float seconds)> step);
Action forever(Action action);

/// One after another; time left over by one goes to the next. It breaks off when a callback stops
/// it or removes its node.
Action sequence(std::vector<Action> actions);

template <class... Rest>
Action sequence(Action first, Rest... rest) {
  std::vector<Action> actions;
  actions.reserve(1 + sizeof...(rest));
  actions.push_back(std::move(first));
  (actions.push_back(std::move(rest)), ...);
  return sequence(std::move(actions));
}

/// A delay and then a callback.
Action after(float seconds, std::function<void()> callback);
/// Calls back once per `seconds` without end, several times in a step if need be.
Action every(float seconds, std::function<void(float seconds)> callback);

}  // namespace act
}  // namespace engine
