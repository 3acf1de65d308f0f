#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Painter;
class Scheduler;
struct Task;

/// What a node does with a touch. Locations are in window points. Only `began` is required.
struct TouchListener {
  /// Answers whether the node claims the touch; only then do the other three follow.
  std::function<bool(Vec2)> began{};
  std::function<void(Vec2)> moved{};
  std::function<void(Vec2)> ended{};
  std::function<void()> cancelled{};
  /// A claimed touch is hidden from the nodes behind.
  bool swallows = true;
};

/// A member of the scene tree. A parent owns its children; a removed node stays alive until the
/// end of the step, so a callback or a handler may remove its own node or any ancestor.
class Node : public Object {
 public:
  static constexpr int kNoTag = -1;

  ~Node() override;

  // The tree. Children are drawn after their parent, by z order and then in order of adding.

  /// Returns the child, so that it can be made, added and named in one line.
  template <class T>
  T* addChild(T* child, int zOrder = 0) {
    adopt(child, zOrder);
    return child;
  }
  /// Also ends the actions, updates, timers and touches of the node and its descendants.
  /// Does nothing to a node without a parent.
  void removeFromParent();
  void removeAllChildren();
  Node* parent() const { return parent_; }
  /// Back to front.
  const Vector<Node>& children() const { return children_; }
  Node* childWithTag(int tag) const;
  /// Whether the node is part of the running scene.
  bool isOnStage() const { return scheduler_ != nullptr; }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder);

  // Place and look. A node's own space runs from (0, 0) at its bottom left to its content size.

  /// Where the anchor stands in the parent's space.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  /// As fractions of the content size. Scale and rotation turn about it.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size) { contentSize_ = size; }
  float scale() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  /// A hidden node hides its descendants.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// 0 to 1; it multiplies that of the descendants.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity) { opacity_ = opacity; }

  /// The upright box round the content, in the parent's space.
  Rect boundingBox() const;
  Vec2 toLocal(Vec2 windowPoint) const;
  Vec2 toWindow(Vec2 localPoint) const;
  /// Whether a window point lies in the content rectangle, visible or not.
  bool hitTest(Vec2 windowPoint) const;

  // Time. All of it waits until the node is on stage.

  /// The action plays from the next step on.
  void run(Action action, int tag = kNoTag);
  /// Stops every action with that tag, and answers whether there was one.
  bool stopActions(int tag);
  bool hasActions() const;
  /// Undoes Stage::pauseActions for this node.
  void resumeActions();
  /// Has `update` called once per step, after the step's actions, in order of coming on stage.
  void scheduleUpdate();
  /// Calls back once per `seconds` of game time, several times in a step if need be.
  /// Pausing actions does not hold it.
  void scheduleEvery(float seconds, std::function<void(float seconds)> callback);

  // Input. Nodes in front hear of it first, hidden or not. A node has one listener of each kind.

  void listenToTouches(TouchListener listener);
  void listenToBackKey(std::function<void()> released);

  /// Called when the node has come on stage, after the children that it had by then.
  virtual void onEnter() {}
  virtual void update(float /*seconds*/) {}

 protected:
  /// Draws the node's own content, in its own space.
  virtual void draw(Painter& /*painter*/) const {}
  /// The node or an ancestor has been removed: let go of callbacks, which may hold handles.
  virtual void onRemoved() {}

  /// From the node's own space to its parent's.
  Transform placement() const;

 private:
  friend class Input;
  friend class Scheduler;
  friend class Stage;

  void adopt(Node* child, int zOrder);
  void insertInOrder(Handle<Node> child);
  Transform windowPlacement() const;
  void addTask(Handle<Task> task);
  void enterStage(Scheduler& scheduler);
  /// Takes the subtree off stage, and drops its tasks and listeners.
  void retire();
  void paint(Painter& painter) const;

  Node* parent_ = nullptr;
  Vector<Node> children_;
  int tag_ = kNoTag;
  int zOrder_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float opacity_ = 1;
  bool visible_ = true;
  bool actionsPaused_ = false;
  /// Its turn among its parent's children, and the turn of its own next child.
  std::uint64_t arrival_ = 0;
  std::uint64_t nextArrival_ = 0;
  /// Null while the node is off stage.
  Scheduler* scheduler_ = nullptr;
  Vector<Task> tasks_;
  // Shared, so that a handler outlives its own removal.
  std::shared_ptr<TouchListener> touchListener_;
  std::shared_ptr<std::function<void()>> backKeyListener_;
};

}  // namespace engine
