#pragma once

#include "engine/Node.h"

namespace engine {

/// A node as large as the window, anchored at its bottom left.
class Layer : public Node {
 public:
  Layer();
  static Layer* create() { return engine::create<Layer>(); }

 protected:
  /// Routes touches to the four handlers below, swallowing those that are claimed.
  void enableTouches();
  /// Routes the back key to `onKeyReleased`.
  void enableBackKey();

  virtual bool onTouchBegan(Vec2 /*location*/) { return false; }
  virtual void onTouchMoved(Vec2 /*location*/) {}
  virtual void onTouchEnded(Vec2 /*location*/) {}
  /// A claimed touch that the system took away.
  virtual void onTouchCancelled() {}
  virtual void onKeyReleased() {}
};

/// A layer filled with one colour; transparent until it is given one.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create() { return engine::create<ColorLayer>(); }

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

 protected:
  void draw(Painter& painter) const override;

 private:
  Color color_{0, 0, 0, 0};
};

/// The root of a screen's tree.
class Scene : public Layer {
 public:
  /// A new scene with `layer` as its one child.
  static Scene* holding(Node* layer);
};

}  // namespace engine
