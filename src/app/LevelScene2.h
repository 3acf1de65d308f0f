#pragma once

#include "app/PagedLayer.h"

/// The chapter map: a page for each chapter, and one that promises more.
class LevelScene2 : public PagedLayer {
 public:
  LevelScene2();
  static LevelScene2* create() { return engine::create<LevelScene2>(); }
  static Scene* createScene() { return Scene::holding(create()); }

  bool init() override;

  static inline int CURRENT_PAGE_NUM = 0;
  /// The chapter that was tapped last, and the one that the level chooser showed last; 0 for none.
  static inline int CURRENT_CHARPTER = 0;
  static inline int CURRENT_CHARPTER_RECORD = 0;
  /// The two differ, so the level chooser opens on its first page.
  static inline bool flag_fresh_smalllevel = false;

 private:
  void makeStageSprite(Node* page, int chapter);
  /// The sparkle over an open chapter.
  static void buttonAction_csb(Node* parent, Vec2 position);
  static void openChapter(Node* picture, int chapter);

  void onPageMoved(int page, bool toNext) override;
  Scene* createPreviousScene() override;
};
