#pragma once

#include "state/EngineNames.h"

/// The short screen between choosing a level and playing it. It takes no input.
class LoadingScene : public Layer {
 public:
  static LoadingScene* create() { return engine::create<LoadingScene>(); }
  static Scene* createScene() { return Scene::holding(create()); }

  /// This screen's look, which the preloader shares.
  static void addLoadingPicture(Node* parent);

  bool init() override;
  void onEnter() override;

 private:
  static void makePartical(Node* parent, Vec2 position);
};
