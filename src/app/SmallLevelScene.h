#pragma once

#include <vector>

#include "app/PagedLayer.h"

/// The level chooser: the levels of the chapter chosen on the map, sixteen to a page.
class SmallLevelScene : public PagedLayer {
 public:
  SmallLevelScene();
  static SmallLevelScene* create() { return engine::create<SmallLevelScene>(); }
  static Scene* createScene() { return Scene::holding(create()); }

  bool init() override;

  /// The places of a page's icons, in reading order.
  static std::vector<Vec2> getGridPoints();

  /// The page shown.
  static inline int CURRENT_INDEX = 0;
  /// The level chosen.
  static inline int levelIndex = 0;
  /// A level has been chosen in this visit, so the icons take no more touches.
  static inline bool flag_selected = false;

 private:
  static Node* addLevelIcon(Node* page, Vec2 position, int level);
  static void makeLevelLabel(Node* icon, int level);
  /// An open level takes taps; a locked one hides its number.
  void makeEvents(Node* icon);
  void chooseLevel(Node* icon);

  bool onTouchBegan(Vec2 location) override;
  void onTouchEnded(Vec2 location) override;
  void onPageMoved(int page, bool toNext) override;
  Scene* createPreviousScene() override;
};
