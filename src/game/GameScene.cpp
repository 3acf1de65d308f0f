// An attempt's beginning: the reset of all per-level state, and entering the stage.

#include "game/GameScene.h"

#include "app/LevelScene2.h"
#include "board/GameSwap.h"
#include "dialogs/DialogGuide.h"
#include "dialogs/DialogTarget.h"
#include "engine/Engine.h"
#include "game/MyTimer.h"
#include "specials/KingCrush.h"
#include "specials/MoveBonus.h"
#include "specials/Moveable.h"
#include "specials/Virus.h"

namespace {

// Progress and targets are static and outlive a scene, so both sides of each pair go back to zero
// before the new level's goals are filled in.
void resetGoals() {
  Flag::FLAG_SCORE_USER = Flag::FLAG_SCORE_TARGET = 0;
  Flag::FLAG_BRICK_USER = Flag::FLAG_BRICK_TARGET = 0;
  Flag::FLAG_SNOW_USER = Flag::FLAG_SNOW_TARGET = 0;
  Flag::FLAG_BOMB_BOMB_USER = Flag::FLAG_BOMB_BOMB_TARGET = 0;
  Flag::FLAG_HS_HS_USER = Flag::FLAG_HS_HS_TARGET = 0;
  Flag::FLAG_KING_BOMB_USER = Flag::FLAG_KING_BOMB_TARGET = 0;
  Flag::FLAG_KING_HS_USER = Flag::FLAG_KING_HS_TARGET = 0;
  Flag::FLAG_KING_USER = Flag::FLAG_KING_TARGET = 0;
  Flag::FLAG_GAME_MOVE_TIME = 0;
  Flag::flag_mode_move_or_time = MODE_MOVES;
  Flag::flag_mode_collect_or_scores = GOAL_COLLECT;
  // Replaced by zero-filled lists of full length rather than emptied, so that an index by colour
  // or fruit kind stays in range.
  Flag::FLAG_COOKIE_LIST_USER = Flag::FLAG_COOKIE_LIST_TARGET = std::vector<int>(kColorCount);
  Flag::FLAG_FRUIT_LIST_USER = Flag::FLAG_FRUIT_LIST_TARGET = std::vector<int>(kFruitKinds);
  // Copies the list zeroed just above, so it must come after it.
  Flag::FLAG_FRUIT_LIST_TARGET_ALL = Flag::FLAG_FRUIT_LIST_TARGET;
  Flag::userprog = 0;
}

void resetLayout() {
  Flag::vec_delta = {};
  Flag::list_chuan.clear();
  Flag::list_entry_dis.clear();
  Flag::list_down.clear();
  Flag::list_right.clear();
}

void resetTurnFlags() {
  Flag::FLAG_EN_CHECK_CRUSH = CHECK_IDLE;
  Flag::FLAG_EN_CHECK_FALL = FALL_IDLE;
  Flag::FLAG_TOUCH_SWAP_EN = true;
  Flag::TIMES_NO_MORE_MATCH = 0;
  // A level left mid-blast never sees the end of the blast that would set it again.
  Flag::flag_booming_sound_en = Flag::flag_bomb_sound_en = true;
  // Only flags that rest at false belong in this list; the ones that start an attempt as true are
  // set above.
  for (bool* flag :
       {&Flag::FLAG_SWAPCRSUH_OCCUR, &Flag::FLAG_SWAP_REVERSE_OCCUR, &Flag::FLAG_CRUSH_OCCUR,
        &Flag::FLAG_NO_MORE_MATCH, &Flag::flag_nomorematch_state, &Flag::FLAG_KING_CRUSH_EN,
        &Flag::FLAG_KING_AND_SPECIAL, &Flag::flag_king_special_crush_once, &Flag::FLAG_OTHERS,
        &Flag::FLAG_MOVE_BONUS, &Flag::FLAG_IS_CRUSHING, &Flag::Flag_fall_enable3,
        &Flag::flag_touch_start, &Flag::flag_hasvideo, &Flag::FLAG_TIME_OVER}) {
    *flag = false;
  }
}

void resetOtherClasses() {
  Candy::flag_bombtimer_zero_occur = false;
  // A level left during a swap would hold the next one's first crush check back.
  GameSwap::flag_swap = GameSwap::isUndecided = false;
  // A level left during a colour bomb's volley would hold the next one's fall for good.
  KingCrush::listCrush.clear();
  KingCrush::flying = 0;
  MoveBonus::TIMES = 0;
  MoveBonus::listMoveBonus.clear();
  MoveBonus::FLAG_MOVEBONUS_OVER = false;
  MoveBonus::flag_start = false;
  Virus::FLAG_VIRUS_CRUSH = false;
  Moveable::flag_jump = false;
}

}  // namespace

// Clears the static state before onEnter builds anything on it. The chapter and level are noted
// first, so they stay on record for this scene even if the level to play is changed later.
GameScene::GameScene() : posCenter(Flag::windowPoint(0.5f, 0.5f)) {
  this_chp = GAME_CHARPTER;
  this_level = GAME_LEVEL;
  resetGoals();
  resetLayout();
  resetTurnFlags();
  resetTurn();
  resetBoard();
  resetOtherClasses();
  Config::setColorSize(GAME_CHARPTER, GAME_LEVEL);
}

void GameScene::resetTurn() {
  STATE_OF_GAME = STATE_IDLE;
  // A pending effect of an abandoned attempt may never reach its endPending, and a count left
  // above zero would keep isPending true throughout the new one.
  MatchCount = CrushCount = CHECK_TIMES = pendingEffects = 0;
  TIMES_SHOW_GOOD = TIMES_SHOW_GREAT = TIMES_SHOW_EXCITING = 1;
  moveInProgress = false;
  deadBoardTestDue = true;
  candyStart = candyEnd = nullptr;
  // The dialog pointers are only forgotten here, not removed from a parent. Clearing them is also
  // what lets onEnter make a new guide and target dialog, since it skips those whose pointer is
  // set.
  dialogPaused = nullptr;
  dialogFail = nullptr;
  dialogWin = nullptr;
  dialogTarget = nullptr;
  dialogGuide = nullptr;
  dialogVideo = nullptr;
  dialogRate = nullptr;
  listOfRunningNodes.clear();
}

// Empties the grids and the lists together, because they describe the same cells and candies; one
// left filled would still refer to the previous board.
void GameScene::resetBoard() {
  array_cube = {};
  array_candy = {};
  array_lock = {};
  array_cream = {};
  array_virus = {};
  array_virus_shooter = {};
  array_ice = {};
  array_moveable = {};
  list_CommonCrush.clear();
  list_Candy.clear();
  list_Cube.clear();
  list_stick.clear();
  visibleCubes.clear();
  // Clears each list through its pointer; the table of pointers itself is constant.
  for (CubeList* column : columnLists) column->clear();
  list_TopCube3 = {};

  list_row_col.clear();
  // Runs from the top row down, so that an entry's position equals the cell index from getTagByRC.
  // With a side of 9, entry 0 is (0, 8), and (3, 7) is entry (8 - 7) * 9 + 3 = 12.
  for (int y = kBoardSide - 1; y >= 0; --y) {
    for (int x = 0; x < kBoardSide; ++x) {
      list_row_col.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
  }
}

Scene* GameScene::createScene() { return Scene::holding(create()); }

void GameScene::onEnter() {
  logDebug("Enter.");
  // Comes first because the timer and the dialogs below attach to the shared layers; after a fault
  // none of them is made.
  if (const std::optional<LevelFault> fault = doInEnter()) return refuse(*fault);

  GameSwap::make();
  MyTimer::make(layerAnimation);
  // The null tests keep a second entry of the same scene from adding another guide or target
  // dialog.
  if (isTutorial() && !dialogGuide) dialogGuide = DialogGuide::make(layerAnimation);
  if (!dialogTarget) dialogTarget = layerPaused->addChild(DialogTarget::make());
}

// Reports the fault together with the level it belongs to, then hides whatever has been built so
// far before asking for the change of scene.
void GameScene::refuse(const LevelFault& fault) {
  Config::report(GAME_CHARPTER, GAME_LEVEL, fault);
  setVisible(false);
  engine::stage().replaceScene(LevelScene2::createScene());
}
