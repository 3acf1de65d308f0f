/*
 * Lines up what the player has done with what the level asks, in two lists of the same order, and
 * answers success when no entry falls short.
 */
#include "board/GameSuccessFail.h"

#include <algorithm>

#include "state/Flag.h"

CheckResult GameSuccessFail::check() {
  std::vector<int> done{Flag::FLAG_SCORE_USER, Flag::FLAG_BRICK_USER};
  std::vector<int> asked{Flag::FLAG_SCORE_TARGET, Flag::FLAG_BRICK_TARGET};
  // An ice level compares only the score and the ice.
  if (Flag::FLAG_BRICK_TARGET <= 0) {
    addFrom(done, Flag::FLAG_COOKIE_LIST_USER);
    addFrom(asked, Flag::FLAG_COOKIE_LIST_TARGET);
    addFrom(done, Flag::FLAG_FRUIT_LIST_USER);
    addFrom(asked, Flag::FLAG_FRUIT_LIST_TARGET);
    addFrom(done, {Flag::FLAG_SNOW_USER, Flag::FLAG_BOMB_BOMB_USER, Flag::FLAG_KING_BOMB_USER,
                   Flag::FLAG_KING_HS_USER, Flag::FLAG_HS_HS_USER, Flag::FLAG_KING_USER});
    addFrom(asked,
            {Flag::FLAG_SNOW_TARGET, Flag::FLAG_BOMB_BOMB_TARGET, Flag::FLAG_KING_BOMB_TARGET,
             Flag::FLAG_KING_HS_TARGET, Flag::FLAG_HS_HS_TARGET, Flag::FLAG_KING_TARGET});
  }

  // Each pair must satisfy done >= asked, and lists of unequal length would not count as equal.
  // Success is tested before the moves left, so reaching the goals with the last move still wins.
  if (std::ranges::equal(done, asked, std::greater_equal{})) return RESULT_SUCCESS;
  return Flag::FLAG_GAME_MOVE_TIME > 0 ? RESULT_NORMAL : RESULT_FAIL;
}

void GameSuccessFail::addFrom(std::vector<int>& to, const std::vector<int>& from) {
  to.insert(to.end(), from.begin(), from.end());
}
