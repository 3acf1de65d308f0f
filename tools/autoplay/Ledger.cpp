#include "autoplay/Ledger.h"

#include <algorithm>

#include "autoplay/BoardView.h"
#include "autoplay/Points.h"
#include "game/GameScene.h"
#include "specials/KingCrush.h"
#include "specials/MoveBonus.h"
#include "specials/Moveable.h"

namespace autoplay {
namespace {

template <class T>
int cellsWith(Grid<T>& grid) {
  return static_cast<int>(std::ranges::count_if(GameScene::getVisibleCubeList(),
                                                [&](const Cube* cube) { return cube->in(grid); }));
}

bool isMoving(const Candy* candy) { return candy && candy->moveState == MOVE_START; }

}  // namespace

Ledger::Ledger()
    : candies_(GameScene::list_Candy),
      iceAtStart_(cellsWith(GameScene::array_ice)),
      creamAtStart_(cellsWith(GameScene::array_cream)),
      allowance_(Flag::FLAG_GAME_MOVE_TIME) {}

void Ledger::observe() {
  observeColourBombs();
  observeCandies();
  observeMoves();
  observeMoveBonus();
}

// A box takes the bonus's hit for its special, which stays; and no box moves while the bonus runs.
void Ledger::observeMoveBonus() {
  if (MoveBonus::TIMES == 0 || boxedAtBonus_) return;
  boxedAtBonus_.emplace();
  for (const Cube* cube : GameScene::getVisibleCubeList()) {
    if (const Moveable* box = cube->in(GameScene::array_moveable)) {
      boxedAtBonus_->push_back(box->downCandy);
    }
  }
}

void Ledger::observeCandies() {
  const Vector<Candy>& now = GameScene::list_Candy;
  if (std::ranges::equal(now, candies_, {}, &Handle<Candy>::get, &Handle<Candy>::get)) return;

  // The list is oldest first, so the candies that stay keep their order and new ones follow them.
  CandyList departures;
  auto next = now.begin();
  for (Candy* candy : candies_) {
    if (next != now.end() && *next == candy) {
      ++next;
    } else {
      departures.push_back(candy);
    }
  }
  const CandyList arrivals(next, now.end());
  for (const Candy* candy : departures) bookDeparture(*candy, arrivals);
  candies_ = now;
}

void Ledger::bookDeparture(const Candy& candy, const CandyList& arrivals) {
  if (candy.isFruit()) {
    ++left_.fruit[candy.candyType - TYPE_FRUIT0];
    return;
  }
  // What a virus eats or the move bonus replaces counts for nothing.
  const bool bonusIsFlying = MoveBonus::TIMES > 0 && !MoveBonus::flag_start;
  if (bonusIsFlying || Candy::getCube(&candy)->in(GameScene::array_virus)) return;
  // By its look, because two colour bombs swapped together change their kinds as they go off.
  if (candy.resName == Candy::getRes(COLOR_KING, TYPE_KING)) ++left_.kings;
  if (candy.color == COLOR_KING) return;
  bookCrush(candy.color, candy.candyType);

  // The special that it left behind may have gone off in the same frame, and was never seen.
  const auto succeeds = [&](const Candy* arrival) {
    return arrival->candyType == candy.spType && Candy::getCube(arrival) == Candy::getCube(&candy);
  };
  if (candy.spType != TYPE_NONE && std::ranges::none_of(arrivals, succeeds)) {
    bookCrush(candy.color, candy.spType);
  }
}

void Ledger::bookCrush(int color, CandyType type) {
  ++left_.colors[color];
  left_.score += pointsFor(color, type);
}

void Ledger::observeMoves() {
  // Only in a swap do two moving candies stay registered in their cells.
  const Candy* dragged = GameScene::candyStart;
  const bool swapping = isMoving(dragged) && isMoving(GameScene::candyEnd) &&
                        std::ranges::any_of(GameScene::getVisibleCubeList(), [&](const Cube* cube) {
                          return Cube::registeredCandy(cube) == dragged;
                        });
  const bool slidingBack = Flag::FLAG_SWAP_REVERSE_OCCUR;
  const bool swapStarts = swapping && !swapping_ && !slidingBack;
  if (swapStarts) ++moves_;
  observeLateSwap(swapStarts);
  if (slidingBack && !slidingBack_) --moves_;
  swapping_ = swapping;
  slidingBack_ = slidingBack;

  const bool offerOpen = GameScene::dialogVideo || GameScene::dialogRate;
  if (std::exchange(offerOpen_, offerOpen)) allowance_ = Flag::FLAG_GAME_MOVE_TIME + moves_;
}

// Only a swap that starts once the frame has begun with nothing left is late: the countdown may
// end the time in the very frame in which a swap starts. A level that begins with nothing left
// still takes its first swap, which is then its one move.
void Ledger::observeLateSwap(bool swapStarts) {
  if (swapStarts && nothingLeft_) swappedLate_ = true;
  nothingLeft_ = Flag::FLAG_GAME_MOVE_TIME == 0 && (allowance_ > 0 || moves_ > 0);
}

Breach Ledger::checkLateSwap() const {
  if (!swappedLate_) return std::nullopt;
  return Flag::flag_mode_move_or_time == MODE_TIME ? "a swap was taken after the time ran out"
                                                   : "a swap was taken after the last move";
}

Breach Ledger::checkWin() {
  if (!GameScene::dialogWin || shownGoalsMet()) return std::nullopt;
  return "the level was won with goals on the panel that are not met";
}

// Nothing falls into the cells while the particles are on their way, so whatever is crushed there
// has the colour that the bomb clears. Runs before `observeCandies`, which moves the list on.
void Ledger::observeColourBombs() {
  const Vector<Candy>& now = GameScene::list_Candy;
  const auto isGone = [&](const Candy* candy) {
    return std::ranges::find(now, candy, &Handle<Candy>::get) == now.end();
  };
  // Most frames have no volley to hold the departures against.
  for (const Candy* candy : candies_) {
    if (volleys_.empty() || volleyBreach_) break;
    if (candy->isKing() || candy->isFruit() || !isGone(candy)) continue;
    const Cube* cube = Candy::getCube(candy);
    for (const Volley& volley : volleys_) {
      if (candy->color != volley.color &&
          std::ranges::find(volley.cells, cube) != volley.cells.end()) {
        volleyBreach_ =
            "a colour bomb that was set off crushed a candy of another colour in cell " +
            std::to_string(cube->index());
      }
    }
  }
  std::erase_if(volleys_, [&](const Volley& volley) { return isGone(volley.king.get()); });

  for (Candy* candy : now) {
    // A blast or the move bonus arms a colour bomb before it sets it off; a swap does not.
    const bool setOff = candy->isKing() && candy->isCrushed && !candy->activeDetonation;
    const bool known =
        std::ranges::any_of(volleys_, [&](const Volley& v) { return v.king == candy; });
    if (!setOff || known) continue;
    // It has just listed its cells. They all hold its colour, locked or not.
    Volley volley{.king = candy, .color = COLOR_KING, .cells = {}};
    for (const Cube* cube : KingCrush::listCrush) {
      if (const Candy* aimedAt = Cube::registeredCandy(cube)) volley.color = aimedAt->color;
      volley.cells.push_back(cube);
    }
    volleys_.push_back(std::move(volley));
  }
}

Breach Ledger::check() const {
  if (volleyBreach_) return volleyBreach_;
  if (Breach breach = checkLateSwap()) return breach;
  struct Entry {
    std::string what;
    int game;
    int own;
  };
  std::vector<Entry> entries{
      {"ice", Flag::FLAG_BRICK_USER, iceAtStart_ - cellsWith(GameScene::array_ice)},
      {"ice to clear", Flag::FLAG_BRICK_TARGET, iceAtStart_},
      {"cream", Flag::FLAG_SNOW_USER, creamAtStart_ - cellsWith(GameScene::array_cream)},
      {"colour bombs", Flag::FLAG_KING_USER, left_.kings},
  };
  for (int color = 0; color < kColorCount; ++color) {
    entries.push_back({"colour " + std::to_string(color), Flag::FLAG_COOKIE_LIST_USER[color],
                       left_.colors[color]});
  }
  for (int kind = 0; kind < kFruitKinds; ++kind) {
    entries.push_back(
        {"fruit " + std::to_string(kind), Flag::FLAG_FRUIT_LIST_USER[kind], left_.fruit[kind]});
  }
  entries.push_back({"score", Flag::FLAG_SCORE_USER, left_.score});
  if (Flag::flag_mode_move_or_time == MODE_MOVES && MoveBonus::TIMES == 0) {
    // A level may begin with none, and still take one move.
    entries.push_back({"moves left", Flag::FLAG_GAME_MOVE_TIME, std::max(0, allowance_ - moves_)});
  }

  for (const auto& [what, game, own] : entries) {
    if (game != own) {
      return what + ": the game counts " + std::to_string(game) + ", not " + std::to_string(own);
    }
  }
  if (Breach breach = checkMoveBonus(boxedAtBonus_.value_or(Vector<Candy>()))) return breach;
  return checkWin();
}

}  // namespace autoplay
