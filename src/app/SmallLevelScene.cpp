/*
 * Shows one chapter's levels and starts the one tapped. The constructor takes the chapter over
 * from the statics of LevelScene2, and as the rest reads it through chapterShown, that has to
 * happen before init. There the pages are filled with icons, which then get their touch handlers.
 * A tap passes through press to chooseLevel, which gives chapter and level to GameScene and starts
 * the level after the icon's pulse.
 */
#include "app/SmallLevelScene.h"

#include <array>

#include "app/LevelScene2.h"
#include "dialogs/Dialog.h"
#include "engine/Text.h"
#include "game/GameScene.h"
#include "state/ADUtil.h"
#include "state/Chapters.h"
#include "state/DataLevel.h"
#include "state/Fonts.h"
#include "state/Layout.h"

namespace {

constexpr int kGridSide = 4;
// Whole pages only: 48 levels would make 3 pages, and so would 50, with two levels left out. The
// count per chapter should stay a multiple of 16.
constexpr int kPageCount = kLevelsPerChapter / (kGridSide * kGridSide);
constexpr int kNumberTag = 888;

/// By the level's saved state.
constexpr std::array kIconFrames{"res_icon0.png", "res_icon1.png", "res_icon2.png", "res_icon3.png",
                                 "res_icon4.png"};

int chapterShown() { return LevelScene2::CURRENT_CHARPTER_RECORD; }

}  // namespace

SmallLevelScene::SmallLevelScene() : PagedLayer(CURRENT_INDEX, kPageCount) {
  flag_selected = false;
  levelIndex = 1;
  LevelScene2::CURRENT_CHARPTER_RECORD = LevelScene2::CURRENT_CHARPTER;
  // The base class already holds a reference to CURRENT_INDEX, so a reset here still counts for
  // the pages and dots, which are placed later in init.
  if (LevelScene2::flag_fresh_smalllevel) CURRENT_INDEX = 0;
  LevelScene2::flag_fresh_smalllevel = false;
}

bool SmallLevelScene::init() {
  if (!PagedLayer::init()) return false;
  ADUtil::hideIcon();
  logDebug("GAME_CHARPTER---**---%d", GameScene::GAME_CHARPTER.load());
  logDebug("bgindex --- %d", chapterShown() - 1);
  addBackground(this, chapterLook(chapterShown()).background);
  addTitle(this, chapterShown(), 1);
  const std::vector<Vec2> pageDotPositions =
      getDotPoints(Flag::Win_H * kDotRowY, Flag::Win_W * kDotSpacing, kPageCount);
  addDots(pageDotPositions, Flag::byPhone(0.8f, 0.6f));

  const Node* pageMover = addPages(/*raise=*/0, /*zOrder=*/0);
  const std::vector<Vec2> grid = getGridPoints();
  std::vector<Node*> levelIcons;
  // Runs on across the pages: the first holds levels 1 to 16, and the second starts at 17.
  int level = 0;
  for (Node* page : pageMover->children()) {
    for (const Vec2 point : grid) levelIcons.push_back(addLevelIcon(page, point, ++level));
  }
  for (Node* icon : levelIcons) makeEvents(icon);
  Flag::submitLevels(DataLevel::getAllLevels());
  return true;
}

std::vector<Vec2> SmallLevelScene::getGridPoints() {
  const float columnStep = Flag::Win_W * 0.23f;
  const float rowStep = columnStep * 1.05f * Flag::SCALE_Y;
  const Vec2 middle = Flag::windowPoint(0.5f, 0.52f);
  logDebug("pmid : %f,%f", middle.x, middle.y);

  std::vector<Vec2> points;
  for (int row = 0; row < kGridSide; ++row) {
    // Heights grow upwards, so the first row lies 1.5 steps above the middle and the last 1.5
    // below it.
    const Vec2 rowMiddle = middle + Vec2{0, ((kGridSide - 1) / 2.f - row) * rowStep};
    for (const Vec2 point : pointsInRow(rowMiddle, columnStep, kGridSide)) points.push_back(point);
  }
  return points;
}

Node* SmallLevelScene::addLevelIcon(Node* page, Vec2 position, int level) {
  // Used directly as an index into kIconFrames, so a state has to lie between 0 and 4; a new state
  // needs a frame there.
  const int state = DataLevel::getLevelData(chapterShown(), level, LEVEL_LOCKED);
  Node* icon =
      addAt(page, Flag::getSpriteOrBlank(kIconFrames[state]), position, Flag::byPhone(0.9f, 0.75f));
  // Tags count from 0 and levels from 1, which is why makeEvents and chooseLevel add 1 to the tag.
  icon->setTag(level - 1);
  makeLevelLabel(icon, level);
  return icon;
}

void SmallLevelScene::makeLevelLabel(Node* icon, int level) {
  // The inverse scale cancels the one inherited from the icon, so numbers are equally large on
  // every phone: under an icon at 0.75 the label gets 1.33.
  Node* number = addAt(icon, engine::Text::create(Flag::int_string(level), kLevelIconFont),
                       icon->contentSize().at(0.5f, 0.66f), 1 / icon->scale());
  number->setTag(kNumberTag);
}

void SmallLevelScene::makeEvents(Node* icon) {
  if (!DataLevel::isOpen(chapterShown(), icon->tag() + 1)) {
    icon->childWithTag(kNumberTag)->setVisible(false);
    return;
  }
  icon->listenToTouches({
      .began = [icon](Vec2 location) { return !flag_selected && press(icon, location); },
      .ended =
          [this, icon](Vec2) {
            logDebug("sprite  onTouchesEnded.. ");
            if (!hasSwiped()) chooseLevel(icon);
          },
      .swallows = false,
  });
}

void SmallLevelScene::chooseLevel(Node* icon) {
  // Set at once, not after the delay, so that a second icon cannot be chosen while the first still
  // pulses.
  flag_selected = true;
  levelIndex = icon->tag() + 1;
  GameScene::GAME_CHARPTER = chapterShown();
  GameScene::GAME_LEVEL = levelIndex;
  icon->run(act::after(kOpeningSeconds, [this] { startChosenLevel(this); }));
}

bool SmallLevelScene::onTouchBegan(Vec2 location) {
  logDebug("layer - touch begin");
  return PagedLayer::onTouchBegan(location);
}

void SmallLevelScene::onTouchEnded(Vec2 location) {
  PagedLayer::onTouchEnded(location);
  logDebug("==========layer - touch end===============");
}

void SmallLevelScene::onPageMoved(int page, bool toNext) {
  logDebug(toNext ? "page MOVE END!!----%d" : "page MOVE END!!----- %d", page);
}

Scene* SmallLevelScene::createPreviousScene() { return LevelScene2::createScene(); }
