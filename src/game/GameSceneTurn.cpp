// The turn cycle: crush check, fall phase, the obstacles' turn and the verdict. The rest of the
// game does not call it, but raises flags that it reads once per frame; docs/architecture.md
// draws it.

#include <algorithm>

#include "board/Fall.h"
#include "board/GameSuccessFail.h"
#include "board/GameSwap.h"
#include "game/GameScene.h"
#include "specials/KingCrush.h"
#include "specials/KingSpecialCrush.h"
#include "specials/MoveBonus.h"
#include "specials/Moveable.h"
#include "specials/Virus.h"
#include "specials/VirusShooter.h"

namespace {

/// One more loses the level.
constexpr int kMostShuffles = 12;

/// By CheckResult.
constexpr std::array kResultNames{"normal", "fail", "success"};

void spreadViruses() {
  if (const Vector<Virus> viruses = Virus::getAllVirus(); !viruses.empty()) {
    Virus::makeAllExtend(viruses);
  } else {
    VirusShooter::makeAllExtend(VirusShooter::getAll());
  }
}

/// Answers whether one of them runs out.
bool stepBombTimers() {
  bool runsOut = false;
  for (Candy* candy : GameScene::list_Candy) {
    if (!candy->hasBombTimer || !Candy::isNormal(candy)) continue;
    candy->bombTimerTick = true;
    if (candy->bombTimerCount <= 1) runsOut = true;
  }
  return runsOut;
}

}  // namespace

void GameScene::update(float /*seconds*/) {
  ++updateCount;
  switch (STATE_OF_GAME) {
    case STATE_IDLE:
      return;
    case STATE_PLAYING:
      return updatePlaying();
    case STATE_FAIL:
      return showFailure();
    case STATE_SUCCESS:
      return showSuccess();
    case STATE_PAUSE:
      return showPause();
  }
}

void GameScene::updatePlaying() {
  if (std::exchange(deadBoardTestDue, false) && !hasMacth()) shuffleBoard();
  advanceHintTimer();
  praise();
  if (crushCheckDue()) runCrushCheck();
  runFallPhase();
}

void GameScene::reportChange() {
  Flag::FLAG_EN_CHECK_CRUSH = CHECK_NOW;
  Flag::FLAG_OTHERS = true;
}

void GameScene::reportTimeOver() {
  Flag::FLAG_EN_CHECK_CRUSH = CHECK_NOW;
  Flag::FLAG_TIME_OVER = true;
}

// It does not ask for a crush check: the cycle comes round by itself.
void GameScene::endPending() {
  --pendingEffects;
  Flag::FLAG_OTHERS = true;
}

bool GameScene::isAtRest() {
  return STATE_OF_GAME == STATE_PLAYING && takesTouches() && !deadBoardTestDue &&
         Flag::FLAG_EN_CHECK_CRUSH == CHECK_IDLE && Flag::FLAG_EN_CHECK_FALL == FALL_IDLE &&
         std::ranges::none_of(list_Candy, [](const Candy* candy) { return candy->bombTimerTick; });
}

bool GameScene::crushCheckDue() {
  return Flag::FLAG_EN_CHECK_CRUSH == CHECK_NOW && !Flag::flag_nomorematch_state &&
         !Flag::FLAG_SWAP_REVERSE_OCCUR;
}

bool GameScene::hasChange() {
  return Flag::FLAG_SWAPCRSUH_OCCUR || Flag::FLAG_KING_CRUSH_EN || Flag::FLAG_KING_AND_SPECIAL ||
         Flag::FLAG_OTHERS || Flag::FLAG_NO_MORE_MATCH || Flag::FLAG_MOVE_BONUS ||
         Flag::FLAG_TIME_OVER || pendingEffects > 0;
}

void GameScene::runCrushCheck() {
  MatchCount = 0;
  // The countdown can ask for a check in the middle of a fall or of a swap. It has to wait, also
  // for a swap that crushed nothing to slide back.
  if (hasChange() && !GameSwap::isUndecided) return takeUpChange();
  if (Flag::FLAG_EN_CHECK_FALL == FALL_RUNNING || Candy::hasMoving3()) return;

  if (!Flag::FLAG_TIME_OVER) Flag::FLAG_EN_CHECK_CRUSH = CHECK_IDLE;
  if (!std::exchange(Flag::FLAG_CRUSH_OCCUR, false)) {
    GameSwap::SwapReverse(candyStart, candyEnd);
  } else if (!runObstacleTurn()) {
    takeVerdict();
  }
}

void GameScene::takeUpChange() {
  stopSway();
  Moveable::flag_jump = false;
  Flag::FLAG_TOUCH_SWAP_EN = false;
  Flag::FLAG_EN_CHECK_CRUSH = CHECK_CRUSHED;
  Flag::FLAG_CRUSH_OCCUR = true;
  Flag::FLAG_SWAPCRSUH_OCCUR = false;
  Flag::FLAG_OTHERS = false;
  Flag::FLAG_TIME_OVER = false;
  Flag::flag_en_makefall = true;
  if (std::exchange(Flag::FLAG_NO_MORE_MATCH, false)) CHECK_TIMES = 1;
  if (KingCrush::listCrush.empty()) Flag::FLAG_KING_CRUSH_EN = false;

  paceVolley(Flag::FLAG_MOVE_BONUS, Flag::flag_movebonus_crush_once,
             MoveBonus::FLAG_MOVEBONUS_OVER);
  paceVolley(Flag::FLAG_KING_AND_SPECIAL, Flag::flag_king_special_crush_once,
             KingSpecialCrush::FLAG_KINGSPECIAL_CRUSH_OVER);
}

void GameScene::paceVolley(bool& running, bool& mayFireNext, bool allFired) const {
  if (!running) return;
  if (!Cube::hasSpBooming3()) mayFireNext = true;
  if (allFired && (fallStalled || !Fall::hasFallPossible3())) running = false;
}

bool GameScene::runObstacleTurn() {
  if (!moveInProgress || CHECK_TIMES > 0 || Flag::FLAG_GAME_MOVE_TIME <= 0) return false;
  const bool hasVirus = Cube::HasAnyVirus();
  const bool hasMoveable = Cube::HasAnyMoveable();
  if (!hasVirus && !hasMoveable) return false;

  ++CHECK_TIMES;
  if (hasVirus && !Virus::FLAG_VIRUS_CRUSH) spreadViruses();
  if (hasMoveable) Moveable::flag_jump = Moveable::makeAllMove(Moveable::getAllMoveAble());
  reportChange();
  return true;
}

void GameScene::takeVerdict() {
  Candy::resetCandyMoveState();
  CheckResult result = GameSuccessFail::check();
  logDebug("-------------State is : %s-------------", kResultNames[result]);
  if (Flag::TIMES_NO_MORE_MATCH > kMostShuffles || Candy::flag_bombtimer_zero_occur) {
    result = RESULT_FAIL;
  }

  if (result == RESULT_NORMAL) {
    playOn();
  } else if (result == RESULT_FAIL) {
    STATE_OF_GAME = STATE_FAIL;
  } else if (MoveBonus::TIMES == 0 && Flag::FLAG_GAME_MOVE_TIME > 0) {
    ++MoveBonus::TIMES;
    MoveBonus::make();
    Flag::playSound(SoundId::BonusStarts);
    endMove();
  } else {
    STATE_OF_GAME = STATE_SUCCESS;
  }
}

void GameScene::playOn() {
  // The verdict after a shuffle belongs to a move that has already stepped the timers.
  const bool timerRunsOut = moveInProgress && stepBombTimers();
  endMove();
  // The board stays closed until the explosion brings the next verdict.
  if (timerRunsOut) return;

  if (Moveable::flag_jump || hasMacth()) {
    Flag::FLAG_TOUCH_SWAP_EN = true;
  } else {
    shuffleBoard();
  }
}

void GameScene::endMove() {
  moveInProgress = false;
  CrushCount = MatchCount = CHECK_TIMES = 0;
  TIMES_SHOW_GOOD = TIMES_SHOW_GREAT = TIMES_SHOW_EXCITING = 1;
  Virus::FLAG_VIRUS_CRUSH = false;
}

void GameScene::resumeAfterReward() {
  STATE_OF_GAME = STATE_PLAYING;
  Flag::flag_touch_start = false;
  if (Flag::flag_en_music) Flag::playMusic(kGameMusic);

  // Or the level would be lost again after one move.
  Candy::flag_bombtimer_zero_occur = false;
  Flag::TIMES_NO_MORE_MATCH = 0;
  moveInProgress = false;
  playOn();
}

void GameScene::runFallPhase() {
  if (Flag::FLAG_EN_CHECK_CRUSH == CHECK_CRUSHED) {
    logDebug("Resume!! Fall  Start!");
    Flag::FLAG_EN_CHECK_FALL = FALL_RUNNING;
    Flag::FLAG_EN_CHECK_CRUSH = CHECK_IDLE;
  }
  if (Flag::FLAG_EN_CHECK_FALL == FALL_RUNNING) {
    runFallStep();
    MatchCount = 0;
  }
  if (Flag::FLAG_EN_CHECK_FALL == FALL_DONE) {
    Flag::FLAG_EN_CHECK_FALL = FALL_IDLE;
    Flag::FLAG_EN_CHECK_CRUSH = CHECK_NOW;
  }
}

// The phase ends when a whole step on a still board has started nothing. Waiting until no cell
// looks fillable would not do: nothing may be able to fill it.
void GameScene::runFallStep() {
  if (KingCrush::holdsFall()) return;
  const bool wasStill = Fall::isStill();
  const bool forced = std::exchange(Flag::Flag_fall_enable3, false);
  if (wasStill || (Flag::flag_en_makefall && (forced || Fall::FallEnable3()))) {
    makeAllFallX();
    Flag::flag_en_makefall = false;
  }

  const bool exhausted = wasStill && !Candy::hasMoving3();
  fallStalled = Fall::hasFallPossible3() && exhausted;
  if (exhausted && !Moveable::hasJumping() && !Virus::hasMaking()) {
    Flag::FLAG_EN_CHECK_FALL = FALL_DONE;
    Flag::Flag_fall_enable3 = false;
  }
}

void GameScene::makeAllFallX() {
  std::for_each(visibleCubes.rbegin(), visibleCubes.rend(), [](const Cube* cube) {
    Candy* candy = Cube::registeredCandy(cube);
    if (!Candy::isNormal(candy) || candy->waitingCrushCheck || candy->isDefused ||
        Cube::hasBarrier(cube)) {
      return;
    }
    if (Cube::isEntrance(cube)) {
      Fall::One_tranFall3(candy);
    } else if (!Fall::One_StrFall3(candy)) {
      Fall::One_diagFall3(candy);
    }
  });
  Fall::topFall3();
}
