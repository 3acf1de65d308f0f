/*
 * Plays timed changes on nodes and combines them. advance hands an action the step's seconds and
 * gets back the unused rest, or nothing while it is still running; Sequence and Forever pass that
 * rest on, so a chain does not drift with the length of the steps. Tween keeps the time for moves
 * and property changes and leaves start and show to its subclasses. A callback may stop the action
 * that is running it, which is why the combining classes check brokenOff_ after advancing a part.
 */
#include "engine/Action.h"

#include <cmath>

#include "engine/Node.h"

namespace engine::act {
namespace {

/// Times this close are the same time, so that rounding never costs or saves a step.
constexpr double kSameTime = 1e-4;

/// Changes a node from one state to another over a fixed time.
class Tween : public Motion {
 public:
  explicit Tween(float seconds) : duration_(seconds) {}

  std::optional<float> advance(Node& target, float seconds) final {
    // The start state is read on the first step, not on creation, so an action in a sequence sees
    // what the earlier ones left.
    if (!std::exchange(started_, true)) start(target);
    elapsed_ += seconds;
    const double over = elapsed_ - duration_;
    // With a duration of 0.25 and steps of 0.1, the third step gives 0.3 - 0.25 = 0.05 over. A
    // duration of 0 skips this branch, so there is no division by zero.
    if (over < -kSameTime) {
      show(target, static_cast<float>(elapsed_ / duration_));
      return std::nullopt;
    }
    show(target, 1);
    // The rest is capped at the time given, so neither rounding nor a repeated call can create
    // time.
    return over > kSameTime ? std::min(static_cast<float>(over), seconds) : 0;
  }

  void rewind() final {
    started_ = false;
    elapsed_ = 0;
  }

 protected:
  virtual void start(const Node& /*target*/) {}
  virtual void show(Node& /*target*/, float /*progress*/) {}

 private:
  double duration_;
  double elapsed_ = 0;
  bool started_ = false;
};

/// Follows `path(start, progress)`, shifted by whatever else has moved the node meanwhile. A move
/// that is left alone therefore ends exactly on its path's end.
template <class Path>
class Move : public Tween {
 public:
  Move(float seconds, Path path) : Tween(seconds), path_(path) {}

 private:
  void start(const Node& target) override {
    start_ = last_ = target.position();
    shift_ = {};
  }

  void show(Node& target, float progress) override {
    // Whatever the node moved since the last step came from elsewhere. A move from 100 by 50 that
    // meets a push of 10 ends at 100 + 50 + 10 = 160.
    shift_ += target.position() - last_;
    last_ = path_(start_, progress) + shift_;
    target.setPosition(last_);
  }

  Path path_;
  Vec2 start_;
  Vec2 last_;
  Vec2 shift_;
};

template <class Path>
Action moveAlong(float seconds, Path path) {
  return std::make_unique<Move<Path>>(seconds, path);
}

/// Takes a property's first value from `read(node)`, and then calls `write(node, first, progress)`.
template <class Read, class Write>
class Change : public Tween {
 public:
  Change(float seconds, Read read, Write write) : Tween(seconds), read_(read), write_(write) {}

 private:
  void start(const Node& target) override { first_ = std::invoke(read_, target); }
  void show(Node& target, float progress) override { write_(target, first_, progress); }

  Read read_;
  Write write_;
  std::invoke_result_t<Read, const Node&> first_{};
};

template <class Read, class Write>
Action change(float seconds, Read read, Write write) {
  return std::make_unique<Change<Read, Write>>(seconds, read, write);
}

class Instant : public Motion {
 public:
  explicit Instant(std::function<void(Node&)> deed) : deed_(std::move(deed)) {}

  std::optional<float> advance(Node& target, float seconds) override {
    deed_(target);
    return seconds;
  }
  void rewind() override {}

 private:
  std::function<void(Node&)> deed_;
};

class EveryStep : public Motion {
 public:
  explicit EveryStep(std::function<bool(float)> step) : step_(std::move(step)) {}

  std::optional<float> advance(Node& /*target*/, float seconds) override {
    if (step_(seconds)) return std::nullopt;
    // The step in which it ends is used up, so what follows starts with 0 seconds.
    return 0.0f;
  }
  void rewind() override {}

 private:
  std::function<bool(float)> step_;
};

class Sequence : public Motion {
 public:
  explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

  std::optional<float> advance(Node& target, float seconds) override {
    for (; current_ < actions_.size(); ++current_) {
      // An action is advanced even with 0 seconds left, so a callback after a delay runs in the
      // very step in which the delay ends.
      const std::optional<float> left = actions_[current_]->advance(target, seconds);
      // The callback may have stopped this sequence, so the flag is read before going on; the
      // object must therefore stay alive until advance returns.
      if (!left || brokenOff_) return std::nullopt;
      seconds = *left;
    }
    return seconds;
  }

  void rewind() override {
    current_ = 0;
    for (const Action& action : actions_) action->rewind();
  }

  void breakOff() override {
    brokenOff_ = true;
    if (current_ < actions_.size()) actions_[current_]->breakOff();
  }

 private:
  std::vector<Action> actions_;
  std::size_t current_ = 0;
  bool brokenOff_ = false;
};

class Forever : public Motion {
 public:
  explicit Forever(Action action) : action_(std::move(action)) {}

  std::optional<float> advance(Node& target, float seconds) override {
    // For a callback every 0.1 s and a step of 0.25, the rounds leave 0.15 and then 0.05, and the
    // third is still running: two callbacks. A round that hands back all its time has to break the
    // loop, or it would repeat here without end.
    while (const std::optional<float> left = action_->advance(target, seconds)) {
      action_->rewind();
      // A round that takes no time is played once per step.
      if (brokenOff_ || *left <= 0 || *left >= seconds) break;
      seconds = *left;
    }
    // It never reports an end, so nothing placed after it in a sequence is played.
    return std::nullopt;
  }

  void rewind() override { action_->rewind(); }

  void breakOff() override {
    brokenOff_ = true;
    action_->breakOff();
  }

 private:
  Action action_;
  bool brokenOff_ = false;
};

Vec2 between(Vec2 from, Vec2 to, float progress) {
  return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

}  // namespace

Action moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0); }

Action moveTo(float seconds, Vec2 position) {
  return moveAlong(seconds, [=](Vec2 start, float t) { return between(start, position, t); });
}

Action jumpBy(float seconds, Vec2 offset, float height) {
  return moveAlong(seconds, [=](Vec2 start, float t) {
    // The extra height is 0 at both ends and full in the middle: for a height of 100 it is 75 at t
    // = 0.25 and 100 at t = 0.5.
    return start + offset * t + Vec2{0, 4 * height * t * (1 - t)};
  });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return moveAlong(seconds, [=](Vec2 start, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
           end * (t * t * t);
  });
}

Action scaleTo(float seconds, float scale) {
  return change(
      seconds,
      [](const Node& node) {
        return Vec2{node.scale(), node.scaleY()};
      },
      [=](Node& node, Vec2 first, float t) {
        node.setScaleX(std::lerp(first.x, scale, t));
        node.setScaleY(std::lerp(first.y, scale, t));
      });
}

Action rotateBy(float seconds, float degrees) {
  // Unlike a move this writes absolute values, so two rotations at once overwrite each other
  // instead of adding up.
  return change(seconds, &Node::rotation,
                [=](Node& node, float first, float t) { node.setRotation(first + degrees * t); });
}

Action fadeOut(float seconds) {
  return change(seconds, &Node::opacity,
                [](Node& node, float first, float t) { node.setOpacity(first * (1 - t)); });
}

// A bare Tween has empty hooks and so just lets time pass.
Action delay(float seconds) { return std::make_unique<Tween>(seconds); }

Action call(std::function<void()> callback) {
  return std::make_unique<Instant>([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action remove() { return std::make_unique<Instant>(&Node::removeFromParent); }

Action everyStep(std::function<bool(float)> step) {
  return std::make_unique<EveryStep>(std::move(step));
}

Action forever(Action action) { return std::make_unique<Forever>(std::move(action)); }

Action sequence(std::vector<Action> actions) {
  return std::make_unique<Sequence>(std::move(actions));
}

Action after(float seconds, std::function<void()> callback) {
  return sequence(delay(seconds), call(std::move(callback)));
}

Action every(float seconds, std::function<void(float)> callback) {
  // The callback gets the fixed interval, not the length of the step.
  return forever(after(seconds, [seconds, callback = std::move(callback)] { callback(seconds); }));
}

}  // namespace engine::act
