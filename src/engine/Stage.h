#pragma once

#include <optional>

#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"

namespace engine {

class Display;

/// Runs one scene at a time: steps it, draws it and hands it the input.
class Stage {
 public:
  explicit Stage(Display& display);
  ~Stage();

  /// Makes the window `width` points wide; its height follows the screen's shape.
  void setDesignWidth(float width);
  /// In points.
  Size windowSize() const;

  /// The game time of one step; 1/60 s unless set.
  void setStepSeconds(float seconds);
  float stepSeconds() const;

  /// Starts with the first scene, at once.
  void runFirstScene(Scene* scene);
  /// Takes effect at the end of the step (or of the next one); of two requests the later wins.
  void replaceScene(Scene* scene);
  Scene* runningScene() const;
  bool isSceneChanging() const;

  /// While stopped, nothing is stepped or drawn and input is dropped.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const;

  /// Freezes every node that has an action, until its `resumeActions`, and returns those nodes.
  Vector<Node> pauseActions();

  // For the platform. There is one touch at a time, in window points.

  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();
  void backKeyReleased();

  /// Actions, then updates and timers, then a pending scene change.
  void step();
  void draw();

  /// A new seed for each effect that has random numbers of its own; the same in every run.
  unsigned nextEffectSeed() { return ++effectSeed_; }

 private:
  void show(Handle<Scene> scene);
  /// Puts `scene`, which may be null, in the place of the one that waits.
  void setNextScene(Scene* scene);
  bool takesInput() const { return animating_ && running_; }

  Display& display_;
  Scheduler scheduler_;
  Input input_;
  Handle<Scene> running_;
  Handle<Scene> next_;
  std::optional<float> designWidth_;
  float stepSeconds_ = 1.0f / 60;
  unsigned effectSeed_ = 0;
  bool animating_ = true;
};

}  // namespace engine
