/*
 * Builds the chapter map and hands the chosen chapter to the level chooser. After init has laid
 * out the pages, each chapter's page gets a title and a picture, and the last page a notice
 * instead. A tap on an open chapter ends in openChapter, which leaves its choice in statics that
 * the constructor of SmallLevelScene reads, so they must be set before that scene is created.
 */
#include "app/LevelScene2.h"

#include "app/SmallLevelScene.h"
#include "app/StartScene.h"
#include "engine/Engine.h"
#include "game/GameScene.h"
#include "state/ADUtil.h"
#include "state/Chapters.h"
#include "state/DataLevel.h"
#include "state/Effects.h"
#include "state/Layout.h"

namespace {

constexpr int kPageCount = kMapChapters + 1;
constexpr int kPagesZ = 4;
/// The pages stand this much of the window's height above its bottom.
constexpr float kPageRaise = 0.2f;

Vec2 picturePlace() { return Flag::windowPoint(0.5f, Flag::byPhone(1, 0.9f) * 0.35f); }

Node* addPicture(Node* page, const char* frame, float smallPhoneScale) {
  return addAt(page, Flag::getSpriteOrBlank(frame), picturePlace(),
               Flag::byPhone(1, smallPhoneScale));
}

}  // namespace

LevelScene2::LevelScene2() : PagedLayer(CURRENT_PAGE_NUM, kPageCount) {
  // Cleared on each visit, so that it can only come from a tap made on this map.
  flag_fresh_smalllevel = false;
}

bool LevelScene2::init() {
  if (!PagedLayer::init()) return false;
  ADUtil::showIcon();
  const Node* pageContainer = addPages(Flag::Win_H * kPageRaise, kPagesZ);
  const Vector<Node>& pages = pageContainer->children();
  const int numpage = kPageCount - 1;
  logDebug("numpage : %d", numpage);

  addBackground(this, "bg_levelscene.jpg");
  const std::vector<Vec2> dotPoints =
      getDotPoints(Flag::Win_H * kDotRowY, Flag::Win_W * kDotSpacing, kPageCount);
  logDebug("dotPoints.size() : %d", static_cast<int>(dotPoints.size()));
  addDots(dotPoints, Flag::byPhone(1, 0.8f));

  for (int page = 0; page < numpage; ++page) {
    // The pages stand a fifth of the window higher than the layer, so 0.8 here makes up for the
    // raise.
    addTitle(pages[page], page + 1, 1 - kPageRaise);
    makeStageSprite(pages[page], page + 1);
  }
  addPicture(pages.back(), "comingsoon.png", 0.9f);
  return true;
}

void LevelScene2::makeStageSprite(Node* page, int chapter) {
  Node* picture = addPicture(page, chapterLook(chapter).map, 0.75f);
  // A chapter counts as open once its first level is. A locked one gets no touch listener, so
  // tapping it does nothing.
  if (!DataLevel::isOpen(chapter, 1)) {
    addPicture(page, "level_lock.png", 0.7f);
    return;
  }
  buttonAction_csb(page, picturePlace() + Vec2{0, -10});
  picture->listenToTouches({
      .began = [picture](Vec2 location) { return press(picture, location); },
      .ended =
          [this, picture, chapter](Vec2) {
            logDebug("sprite onTouchesEnded.. ");
            if (!hasSwiped()) openChapter(picture, chapter);
          },
      .swallows = false,
  });
}

void LevelScene2::buttonAction_csb(Node* parent, Vec2 position) {
  playEffect(parent, "play_effect_ui_ditu.csb", position, Flag::byPhone(1, 0.8f));
}

void LevelScene2::openChapter(Node* picture, int chapter) {
  CURRENT_CHARPTER = chapter;
  // The record still holds the chapter shown last, as the chooser updates it only when it is
  // built. With a record of 2, tapping 3 sets the flag, while tapping 2 leaves the chooser on its
  // old page.
  if (chapter != CURRENT_CHARPTER_RECORD) flag_fresh_smalllevel = true;
  GameScene::this_chp = GameScene::GAME_CHARPTER = chapter;
  logDebug("CURRENT_CHARPTER----%d", chapter);
  picture->run(act::after(kOpeningSeconds,
                          [] { engine::stage().replaceScene(SmallLevelScene::createScene()); }));
}

void LevelScene2::onPageMoved(int page, bool toNext) {
  logDebug(toNext ? " MOVE END!! ++r    %d" : " MOVE END!! --l    %d", page);
}

Scene* LevelScene2::createPreviousScene() { return StartScene::createScene(); }
