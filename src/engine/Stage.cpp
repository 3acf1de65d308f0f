/*
 * Keeps one scene running and at most one waiting, and passes steps, frames and input on to the
 * running one. Requests go through setNextScene, and show later puts the waiting scene in the
 * running one's place: at once for the first scene, otherwise when step has run the scheduler.
 * While animating_ is off, step returns early, so a requested scene goes on waiting.
 */
#include "engine/Stage.h"

#include "engine/Display.h"
#include "engine/Painter.h"

namespace engine {

Stage::Stage(Display& display) : display_(display) {}

Stage::~Stage() {
  // Done while running_ is still set: if the waiting scene is also the running one, it is retired
  // only once, by the next line.
  setNextScene(nullptr);
  if (running_) running_->retire();
}

void Stage::setDesignWidth(float width) { designWidth_ = width; }

Size Stage::windowSize() const {
  const Size screen = display_.screenSize();
  // Also keeps a screen without width out of the division. A design width of 320 on a 750 by 1500
  // screen gives 320 by 640.
  if (!designWidth_ || screen.width <= 0) return screen;
  return {*designWidth_, *designWidth_ * screen.height / screen.width};
}

void Stage::setStepSeconds(float seconds) { stepSeconds_ = seconds; }

float Stage::stepSeconds() const { return stepSeconds_; }

void Stage::runFirstScene(Scene* scene) {
  setNextScene(scene);
  show(std::exchange(next_, {}));
}

void Stage::replaceScene(Scene* scene) {
  if (scene) setNextScene(scene);
}

void Stage::setNextScene(Scene* scene) {
  // A scene displaced while it waits is retired here, unless it is asked for again or is also the
  // one running.
  if (next_ && next_ != scene && next_ != running_) {
    next_->autorelease();
    next_->retire();
  }
  next_ = scene;
}

void Stage::show(Handle<Scene> scene) {
  if (!scene || scene == running_) return;
  if (running_) {
    running_->autorelease();
    running_->retire();
  }
  running_ = std::move(scene);
  running_->enterStage(scheduler_);
}

Scene* Stage::runningScene() const { return running_; }

bool Stage::isSceneChanging() const { return next_; }

void Stage::stopAnimation() {
  animating_ = false;
  // takesInput drops the end of this touch from now on, so the touch is cancelled here.
  input_.touchCancelled();
}

void Stage::startAnimation() { animating_ = true; }

bool Stage::isAnimating() const { return animating_; }

Vector<Node> Stage::pauseActions() { return scheduler_.pauseActions(); }

void Stage::touchBegan(Vec2 location) {
  if (takesInput()) input_.touchBegan(*running_, location);
}

void Stage::touchMoved(Vec2 location) {
  if (takesInput()) input_.touchMoved(location);
}

void Stage::touchEnded(Vec2 location) {
  if (takesInput()) input_.touchEnded(location);
}

void Stage::touchCancelled() { input_.touchCancelled(); }

void Stage::backKeyReleased() {
  if (takesInput()) Input::backKeyReleased(*running_);
}

void Stage::step() {
  if (!animating_) return;
  scheduler_.step(stepSeconds_);
  // next_ is emptied before show runs, so a scene requested from within enterStage waits for the
  // next step.
  show(std::exchange(next_, {}));
}

void Stage::draw() {
  if (!animating_) return;
  const Size window = windowSize();
  display_.beginFrame(window);
  Painter painter(display_, window);
  if (running_) running_->paint(painter);
  display_.endFrame();
}

}  // namespace engine
