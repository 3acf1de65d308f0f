// The pause button, the back key, and freezing the level under the pause dialog.

#include "dialogs/DialogPaused.h"
#include "engine/Engine.h"
#include "game/GameScene.h"
#include "specials/MoveBonus.h"
#include "state/ADUtil.h"
#include "state/TapListener.h"

namespace {

// Only changes the state; update finds STATE_PAUSE in a later frame and calls showPause. Once the
// move bonus has begun, the request is dropped.
void requestPause() {
  if (MoveBonus::TIMES == 0 && GameScene::STATE_OF_GAME == STATE_PLAYING) {
    GameScene::STATE_OF_GAME = STATE_PAUSE;
  }
}

}  // namespace

void GameScene::AddSpriteButton(std::string_view name) {
  Sprite* button = layerBg->addChild(Flag::getSpriteByTex(name));
  button->setPosition(posPauseButton);
  onTap(button, [] {
    logDebug("zanting....");
    requestPause();
  });
}

void GameScene::onKeyReleased() {
  logDebug("BACK CLICKED");
  Flag::playSound(SoundId::Button);
  requestPause();
  // With no dialog open the press ends here, as the dialog is made only later by showPause. With
  // one open the state is idle, so requestPause did nothing and the press sends the dialog back.
  if (!dialogPaused || DialogPaused::flag_moving) return;

  logDebug("On Back Pressed-3");
  if (Flag::flag_has_native) {
    DialogPaused::Move_back_native();
  } else {
    DialogPaused::Move_back(DialogPaused::bg);
  }
}

void GameScene::showPause() {
  // Another dialog already holds the layer, so play goes on.
  if (!layerPaused->children().empty()) {
    STATE_OF_GAME = STATE_PLAYING;
    return;
  }
  STATE_OF_GAME = STATE_IDLE;
  if (!Flag::flag_hasvideo) Flag::flag_has_native = ADUtil::ad_on_paused_X();
  dialogPaused = layerPaused->addChild(DialogPaused::make(), kFrontDialogZ);
  _pause();
}

// Stops the whole stage, then wakes the dialog's bg and takes it off the list, so that _resume
// leaves it alone.
void GameScene::_pause() {
  listOfRunningNodes = engine::stage().pauseActions();
  if (!dialogPaused || !DialogPaused::bg) return;
  DialogPaused::bg->resumeActions();
  std::erase(listOfRunningNodes, static_cast<Node*>(DialogPaused::bg));
}

void GameScene::_resume() {
  for (Node* node : listOfRunningNodes) node->resumeActions();
  listOfRunningNodes.clear();
}
