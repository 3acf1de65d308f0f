/*
 * Connects a layer's virtual handlers to the listeners that `Node` keeps, and sizes layers to the
 * window, so the stage must exist first. Removal from the parent drops the listeners, so a layer
 * that is added again has to enable them again.
 */
#include "engine/Layer.h"

#include "engine/Engine.h"
#include "engine/Painter.h"

namespace engine {

Layer::Layer() { setContentSize(stage().windowSize()); }

void Layer::enableTouches() {
  listenToTouches({.began = [this](Vec2 location) { return onTouchBegan(location); },
                   .moved = [this](Vec2 location) { onTouchMoved(location); },
                   .ended = [this](Vec2 location) { onTouchEnded(location); },
                   .cancelled = [this] { onTouchCancelled(); }});
}

void Layer::enableBackKey() {
  listenToBackKey([this] { onKeyReleased(); });
}

void ColorLayer::draw(Painter& painter) const { painter.fill({{}, contentSize()}, color_); }

Scene* Scene::holding(Node* layer) {
  Scene* scene = engine::create<Scene>();
  if (scene) scene->addChild(layer);
  return scene;
}

}  // namespace engine
