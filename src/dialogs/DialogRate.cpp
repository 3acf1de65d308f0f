/*
 * Grants more moves and calls the Java rating method when the offer is accepted; closing it slides
 * the panel away and marks the level as failed.
 */
#include "dialogs/DialogRate.h"

#include "game/GameScene.h"
#include "state/DataLevel.h"
#include "state/JavaCall.h"

void DialogRate::Rate_GooglePlay() { callJava(kRateMethod); }

void DialogRate::makeUi() {
  bg = addPanel("dialog_rate.png");
  AddSpriteButton(bg, "btn_rate_fail.png", kAcceptAt, exitBy(accept));
  AddSpriteButton(bg, "btn_close.png", kCloseAt, exitBy([this] { decline(); }));
  Move_out(bg);
}

void DialogRate::Move_out(Node* panel) const { panel->run(act::sequence(drop(), bounce())); }

void DialogRate::accept() {
  // grant overwrites the counter, so what is left is added first: with 2 left it becomes 7.
  grant(Flag::FLAG_GAME_MOVE_TIME + kRewardMoves);
  dismiss(GameScene::dialogRate);
  Rate_GooglePlay();
  DataLevel::setRateState(true);
}

void DialogRate::decline() const {
  Move_back(bg, 0.2f, [] { dismiss(GameScene::dialogRate); });
  GameScene::STATE_OF_GAME = STATE_FAIL;
}
