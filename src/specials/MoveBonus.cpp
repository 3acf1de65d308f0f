#include "specials/MoveBonus.h"

#include <algorithm>

#include "board/Fall.h"
#include "game/GameScene.h"
#include "specials/Boom.h"

namespace {

constexpr int kFramesPerFlight = 5;
constexpr int kFramesBeforeFiring = 30;
constexpr int kSecondsPerFlight = 5;
/// How long a cell stands bare between its plain candy and its special.
constexpr float kReplaceSeconds = 0.15f;

/// On some boards of three colours each special makes more than one new one, and the bonus, which
/// cannot be paused, would feed itself for good. The levels make a few at most; past this many, the
/// specials that the bonus makes stay on the board.
constexpr int kMostLatecomers = 20;

int costOfFlight() { return Flag::flag_mode_move_or_time == MODE_TIME ? kSecondsPerFlight : 1; }

bool isEligible(const Candy* candy) {
  return candy->isCommon() && Cube::hasCandy(Candy::getCube(candy));
}

}  // namespace

MoveBonus::MoveBonus() {
  listMoveBonus.clear();
  listMoveBonus_cube.clear();
  size_movebonus = sizeOfCandy_Common = sizeOfCandy_sp = TIMES_TURN = CNT = latecomers = 0;
  flag_turn_special = flag_check = fly_over = flag_start = false;
}

void MoveBonus::make() {
  MoveBonus* bonus = GameScene::layerAnimation_4->addChild(create());
  if (check() > 0) bonus->doAction();
  bonus->scheduleUpdate();
}

int MoveBonus::check() { return std::max(0, Flag::FLAG_GAME_MOVE_TIME); }

void MoveBonus::doAction() {
  Sprite* banner = Boom::makeBanner(GameScene::layerAnimation, "movebonus.png",
                                    GameScene::layerAnimation->contentSize().centre());
  banner->run(act::sequence(
      act::moveBy(0.6f, Boom::kBannerRise),
      act::after(0.3f, [bonus = Handle(this), banner] { bonus->endAction(banner); })));
}

void MoveBonus::endAction(Sprite* banner) {
  banner->run(act::sequence(act::fadeOut(0.3f),
                            act::call([bonus = Handle(this)] { bonus->chooseTargets(); }),
                            act::remove()));
}

void MoveBonus::chooseTargets() {
  getMoveBonusList(listMoveBonus);
  for (const Candy* candy : listMoveBonus) listMoveBonus_cube.push_back(Candy::getCube(candy));
  size_movebonus = static_cast<int>(listMoveBonus.size());
  logDebug("--------------size of list : %d", size_movebonus);

  flag_turn_special = size_movebonus > 0;
  if (!flag_turn_special) finish();
}

void MoveBonus::getMoveBonusList(Vector<Candy>& list) {
  const Vector<Candy>& candies = GameScene::list_Candy;
  const std::ptrdiff_t flights = (check() + costOfFlight() - 1) / costOfFlight();
  const std::ptrdiff_t wanted = std::min(flights, std::ranges::count_if(candies, isEligible));
  while (std::ssize(list) < wanted) {
    Candy* candy = candies[Flag::getRandom(static_cast<int>(candies.size()))];
    if (isEligible(candy) && std::find(list.begin(), list.end(), candy) == list.end()) {
      list.emplace_back(candy);
    }
  }
  for (Candy* candy : candies) {
    if (Candy::isSpecialCandy(candy) || candy->isKing()) list.emplace_back(candy);
  }
}

void MoveBonus::addLatecomer(Candy* special) {
  if (++latecomers <= kMostLatecomers) listMoveBonus.emplace_back(special);
}

bool MoveBonus::hasTurnedLatecomersAway() { return latecomers > kMostLatecomers; }

void MoveBonus::update(float /*seconds*/) {
  ++CNT;
  if (flag_check && sizeOfCandy_Common + sizeOfCandy_sp == size_movebonus) {
    fly_over = true;
    CNT = 0;
    flag_check = false;
  }
  if (fly_over && CNT == kFramesBeforeFiring) startFiring();
  // The turn cycle allows the next one when no special's blast runs. The last one's blast may
  // still make specials, which join the queue: the bonus ends only on a board that has settled.
  if (flag_start && std::exchange(Flag::flag_movebonus_crush_once, false)) {
    if (!listMoveBonus.empty()) {
      fireNext();
    } else if (Fall::isStill() && !GameScene::isPending()) {
      finish();
    }
  }
  if (flag_turn_special && TIMES_TURN++ % kFramesPerFlight == 0) launchFlight();
}

void MoveBonus::launchFlight() {
  Cube* cell = listMoveBonus_cube[bonusIndex];
  Flag::spend(costOfFlight());
  makeBonusPartical(GameScene::p_movetime + Vec2{0, -20 * Flag::SCALE_Y}, cell->position(), cell);
  flag_turn_special = ++bonusIndex < size_movebonus;
}

void MoveBonus::makeBonusPartical(Vec2 from, Vec2 to, Cube* cell) {
  const float seconds = (to - from).length() / (Flag::Win_W / 1.5f);
  Boom::makeFlyingPartical(from, 1, act::moveTo(seconds, to), [cell] { landOn(cell); });
}

void MoveBonus::landOn(Cube* cell) {
  Flag::playSound(SoundId::BonusLands);
  Boom::makeSpMakingAction(GameScene::layerAnimation_3, cell->position());

  Candy* candy = Cube::registeredCandy(cell);
  if (!candy || !candy->isCommon()) {
    ++sizeOfCandy_sp;
    flag_check = true;
    return;
  }
  // The cell stays reserved for the special.
  candy->removeXX3();
  std::erase(listMoveBonus, candy);
  cell->in(GameScene::array_candy) = nullptr;
  GameScene::layerAnimation->run(act::after(kReplaceSeconds, [colour = candy->color, cell] {
    makeSpecial(colour, cell->position());
    ++sizeOfCandy_Common;
    flag_check = true;
  }));
}

void MoveBonus::makeSpecial(int colour, Vec2 pos) {
  constexpr std::array kKinds{TYPE_HENG, TYPE_SHU, TYPE_BOMB};
  Candy* candy = Candy::place(GameScene::layerCandy, GameScene::getCube(pos), colour,
                              kKinds[Flag::getRandom(kKinds.size())]);
  candy->addGrownAction();
  listMoveBonus.emplace_back(candy);
}

void MoveBonus::startFiring() {
  Flag::FLAG_EN_CHECK_CRUSH = CHECK_NOW;
  Flag::FLAG_MOVE_BONUS = true;
  Flag::flag_movebonus_crush_once = true;
  flag_start = true;
  fly_over = false;
}

void MoveBonus::fireNext() {
  logDebug("----------->movebonus coming");
  const Handle<Candy> candy = listMoveBonus.front();
  // One that falls waits at the front. The fall phase ends only when it has landed, and the turn
  // cycle then allows the next one again.
  if (Candy::isOnItsWay(candy)) return;
  listMoveBonus.erase(listMoveBonus.begin());
  if (!Candy::isNormal(candy)) return;
  if (candy->isKing()) candy->arm(COLOR_RED);
  candy->doCrush3();
}

void MoveBonus::finish() {
  logDebug("over done move bonus");
  FLAG_MOVEBONUS_OVER = true;
  removeFromParent();
  GameScene::reportChange();
}
