/*
 * Spreads the loading over many frames, so that the loading picture is on screen meanwhile. Two
 * pictures are requested at once in init and counted in sum as their callbacks come in, while
 * update calls loadNext at intervals, first for the sheets and then for the sounds. The title
 * scene follows when isDone finds all three finished and a short rest over.
 */
#include "app/HelloWorld.h"

#include <array>

#include "app/LoadingScene.h"
#include "app/StartScene.h"
#include "engine/Engine.h"
#include "state/Flag.h"
#include "state/JavaCall.h"

namespace {

constexpr std::array sheetList{
    "zembrovalia-vorna-start.plist",
    "zembrovalia-vorna-yuansu.plist",
    "zembrovalia-vorna-barrier.plist",
    "print.plist",
    "zembrovalia-vorna-border.plist",
    "zembrovalia-vorna-game.plist",
    "effect.plist",
    "zembrovalia-vorna-num.plist",
};

constexpr std::array soundList{
    "msc_commonboom.ogg", "msc_iceboom1.ogg", "msc_iceboom2.ogg", "msc_king.ogg",  "msc_button.ogg",
    "msc_bomb_blast.ogg", "msc_kingboom.ogg", "msc_hengshu.ogg",  "msc_great.ogg", "msc_gift.ogg",
};

/// The height that the backgrounds are drawn for.
constexpr float kPictureHeight = 800;
constexpr int kFramesBeforeLoading = 10;
constexpr int kFramesAfterLoading = 30;

}  // namespace

bool HelloWorld::init() {
  if (!Layer::init()) return false;
  addResIntoList();
  // Needs Win_H, which AppDelegate measures before it creates this scene.
  Flag::SCALE_Y = Flag::Win_H / kPictureHeight;
  logDebug("Flag::SCALE_Y----%f", Flag::SCALE_Y);
  LoadingScene::addLoadingPicture(this);
  for (const std::string& picture : reslist) {
    engine::assets().loadPictureAsync(
        picture,
        [self = Handle<HelloWorld>(this)](const engine::Frame&) { self->loadingCallBack(); });
  }
  enableBackKey();
  scheduleUpdate();
  return true;
}

void HelloWorld::addResIntoList() {
  reslist = {"startbg0.jpg", "num1.png"};
  logDebug("reslist size is : %d", static_cast<int>(reslist.size()));
}

void HelloWorld::update(float /*seconds*/) {
  ++loadFrameCount;
  // With a step of 5 the eight sheets load on frames 15, 20 and so on to 50. The step then drops
  // to 1, and the ten sounds take frames 51 to 60.
  if (loadFrameCount > kFramesBeforeLoading && loadFrameCount % loadStep == 0) loadNext();
  if (isDone()) engine::stage().replaceScene(StartScene::createScene());
}

void HelloWorld::loadNext() {
  if (sheetIndex < sheetList.size()) {
    engine::assets().loadSheet(sheetList[sheetIndex]);
    if (++sheetIndex == sheetList.size()) loadStep = 1;
    logDebug("load index : %d", static_cast<int>(sheetIndex));
  } else if (soundIndex < soundList.size()) {
    engine::audio().preloadEffect(soundList[soundIndex]);
    // The reset makes the thirty frames in isDone count from the last sound; otherwise the 60
    // frames already counted would satisfy it at once.
    if (++soundIndex == soundList.size()) loadFrameCount = 0;
    logDebug("load index msc : %d", static_cast<int>(soundIndex));
  }
}

bool HelloWorld::isDone() const {
  return sum == reslist.size() && soundIndex == soundList.size() &&
         loadFrameCount >= kFramesAfterLoading;
}

void HelloWorld::onKeyReleased() {
  logDebug("-------------------------BACK CLICKED");
  logAndCallJava("call XXX", {"XXX", "()V"});
}
