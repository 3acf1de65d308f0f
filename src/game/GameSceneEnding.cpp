// The end of an attempt: the win dialog, the offers and the fail dialog.

#include "dialogs/DialogFail.h"
#include "dialogs/DialogRate.h"
#include "dialogs/DialogVideo.h"
#include "dialogs/DialogWin.h"
#include "engine/Engine.h"
#include "game/GameScene.h"
#include "state/ADUtil.h"
#include "state/DataLevel.h"

namespace {

constexpr int kFailuresPerOffer = 3;

}  // namespace

// A declined offer comes here again, and counts as one more failure.
void GameScene::showFailure() {
  STATE_OF_GAME = STATE_IDLE;
  ADUtil::level_fail(GAME_CHARPTER, GAME_LEVEL);
  rateDone = DataLevel::getRateState();
  Flag::stopMusic();
  canPlayVideo = DialogVideo::can_Play_Video();
  ++Flag::TIME_OF_FAIL;

  const bool offerDue = Flag::TIME_OF_FAIL % kFailuresPerOffer == 0 && !offerShown;
  if (offerDue && canPlayVideo) {
    logDebug("out of moves....1");
    dialogVideo = layerPaused->addChild(DialogVideo::make());
    Flag::flag_hasvideo = true;
    offerShown = true;
  } else if (offerDue && !rateDone && Flag::flag_mode_move_or_time == MODE_MOVES) {
    logDebug("out of moves....2");
    dialogRate = layerPaused->addChild(DialogRate::make());
    offerShown = true;
  } else {
    if (!Flag::flag_hasvideo) Flag::flag_has_native = ADUtil::ad_on_win_fail_X();
    if (!dialogFail) dialogFail = layerPaused->addChild(DialogFail::make());
  }
}

void GameScene::showSuccess() {
  STATE_OF_GAME = STATE_IDLE;
  ADUtil::level_win(GAME_CHARPTER, GAME_LEVEL);
  Flag::stopMusic();
  Flag::TIME_OF_FAIL = 0;
  Flag::flag_has_native = ADUtil::ad_on_win_fail_X();
  // The dialog saves the best score, then the stars and the next level are saved. They reach the
  // disk together, so that a run cut off in between keeps all of the win or none of it.
  engine::store().together([] {
    if (!dialogWin) {
      logDebug("Game Successd");
      dialogWin = layerPaused->addChild(DialogWin::make(), kFrontDialogZ);
    }
    DataLevel::setDataForSuccess();
  });
}
