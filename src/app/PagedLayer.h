#pragma once

#include <vector>

#include "state/EngineNames.h"

/// A menu of pages side by side, swiped one at a time, with a row of dots that marks the one shown.
class PagedLayer : public Layer {
 public:
  bool init() override;

 protected:
  /// `currentPage` is a static, so that the menu opens where it was left.
  PagedLayer(int& currentPage, int pageCount) : currentPage_(currentPage), pageCount_(pageCount) {}

  /// The row of dots, in fractions of the window: its height, and the distance between two.
  static constexpr float kDotRowY = 0.15f;
  static constexpr float kDotSpacing = 0.08f;

  /// `n` points on the row `y`, centred in the window.
  static std::vector<Vec2> getDotPoints(float y, float spacing, int n);
  /// One point for each page.
  void addDots(const std::vector<Vec2>& points, float scale);
  /// Returns the layer that a swipe moves. Its children are the pages, empty and as large as the
  /// window.
  Node* addPages(float raise, int zOrder);

  /// Pulses a picture under a touch, with the button sound, and answers whether it was hit.
  static bool press(Node* picture, Vec2 location);
  /// Whether the touch that is down has swiped. The pictures hear of its end before this is
  /// cleared.
  bool hasSwiped() const { return isSwiped; }

  /// Tells that a move has ended on `page`.
  virtual void onPageMoved(int page, bool toNext) = 0;
  /// Where the back key leads.
  virtual Scene* createPreviousScene() = 0;

  bool onTouchBegan(Vec2 location) override;
  void onTouchMoved(Vec2 location) override;
  void onTouchEnded(Vec2 location) override;
  void onKeyReleased() override;

  /// From the tap on a picture to what it opens, so that its pulse is seen.
  static constexpr float kOpeningSeconds = 0.2f;

 private:
  void movePage(bool toNext);

  int& currentPage_;
  int pageCount_;
  Node* pages_ = nullptr;
  std::vector<Vec2> dotPlaces_;
  Node* currentPageDot = nullptr;
  bool isPageMoving = false;
  bool isSwiped = false;
  Vec2 touchStart;
};
