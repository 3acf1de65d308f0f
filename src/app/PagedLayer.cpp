/*
 * Turns sideways drags into moves of one page for the menus derived from it. A derived init has to
 * call addPages and addDots before any swipe, since movePage shifts the layer of the one and the
 * marker of the other. The page number and the marker change when a move arrives, not when it
 * starts.
 */
#include "app/PagedLayer.h"

#include <cmath>

#include "engine/Engine.h"
#include "state/Flag.h"
#include "state/Layout.h"

namespace {

/// A drag has to be longer than this to swipe.
constexpr float kSwipeDistance = 60;
constexpr float kMoveSeconds = 0.3f;

}  // namespace

bool PagedLayer::init() {
  if (!Layer::init()) return false;
  enableTouches();
  enableBackKey();
  return true;
}

std::vector<Vec2> PagedLayer::getDotPoints(float y, float spacing, int n) {
  return pointsInRow({Flag::Win_W / 2, y}, spacing, n);
}

void PagedLayer::addDots(const std::vector<Vec2>& points, float scale) {
  dotPlaces_ = points;
  for (const Vec2 point : points)
    addAt(this, Flag::getSpriteOrBlank("page_dot1.png"), point, scale);
  // Indexed by page, so there must be a point for each one.
  currentPageDot =
      addAt(this, Flag::getSpriteOrBlank("page_dot0.png"), points[currentPage_], scale);
}

Node* PagedLayer::addPages(float raise, int zOrder) {
  // Opens on the saved page: with page 2 and a window 480 wide the layer starts at -960, which
  // brings the child at 960 into view.
  pages_ = addAt(this, Layer::create(), {-Flag::Win_W * currentPage_, raise}, 1, zOrder);
  for (int page = 0; page < pageCount_; ++page)
    addAt(pages_, Layer::create(), {Flag::Win_W * page, 0});
  return pages_;
}

bool PagedLayer::press(Node* picture, Vec2 location) {
  if (!picture->hitTest(location)) return false;
  const Vec2 local = picture->toLocal(location);
  logDebug("sprite  began... x = %f, y = %f", local.x, local.y);
  Flag::pressedAction(picture);
  Flag::playSound(SoundId::Button);
  return true;
}

bool PagedLayer::onTouchBegan(Vec2 location) {
  touchStart = location;
  isSwiped = false;
  return true;
}

void PagedLayer::onTouchMoved(Vec2 location) {
  const float distance = location.x - touchStart.x;
  if (std::abs(distance) <= kSwipeDistance) return;
  isSwiped = true;
  movePage(distance < 0);
}

void PagedLayer::onTouchEnded(Vec2 /*location*/) {
  touchStart = {};
  isSwiped = false;
}

void PagedLayer::movePage(bool toNext) {
  const int step = toNext ? 1 : -1;
  const int page = currentPage_ + step;
  // Refuses a second move while one is running, as well as a step past either end.
  if (isPageMoving || page < 0 || page >= pageCount_) return;

  isPageMoving = true;
  const auto arrive = [this, page, toNext] {
    // Writes through to the derived class's static, so a menu left in mid-move reopens on the page
    // it was leaving.
    currentPage_ = page;
    isPageMoving = false;
    currentPageDot->setPosition(dotPlaces_[page]);
    onPageMoved(page, toNext);
  };
  pages_->run(
      act::sequence(act::moveBy(kMoveSeconds, {-Flag::Win_W * step, 0}), act::call(arrive)));
}

void PagedLayer::onKeyReleased() {
  logDebug("BACK CLICKED");
  Flag::playSound(SoundId::Button);
  engine::stage().replaceScene(createPreviousScene());
}
