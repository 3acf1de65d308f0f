/*
 * Spends one second of a time level per tick and reports when none is left.
 */
#include "game/MyTimer.h"

#include "game/GameScene.h"
#include "specials/MoveBonus.h"

void MyTimer::make(Node* parent) {
  if (Flag::flag_mode_move_or_time != MODE_TIME) return;
  parent->addChild(create())->scheduleEvery(1, Func);
}

void MyTimer::Func(float /*seconds*/) {
  if (!Flag::flag_touch_start || MoveBonus::TIMES > 0 ||
      GameScene::STATE_OF_GAME != STATE_PLAYING) {
    return;
  }
  Flag::spend(1);
  // Checked after the spending, so the tick that uses up the last second also reports it.
  if (Flag::FLAG_GAME_MOVE_TIME == 0) GameScene::reportTimeOver();
}
