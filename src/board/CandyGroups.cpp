// Finding the group that a candy completes, and the special that the group leaves.

#include <algorithm>

#include "board/Candy.h"
#include "game/GameScene.h"

namespace {

constexpr std::size_t kShortestRun = 3;

/// The candy on the cell, if it can be part of a run of that colour.
Candy* runMember(const Cube* cube, int color) {
  if (!Cube::showsCandy(cube)) return nullptr;
  Candy* candy = Cube::registeredCandy(cube);
  const bool joins = candy->moveState != MOVE_START && !candy->isFruit() && candy->color == color;
  return joins ? candy : nullptr;
}

bool sameColumn(const Candy* a, const Candy* b) {
  return Candy::getCube(a)->row == Candy::getCube(b)->row;
}

bool sameRow(const Candy* a, const Candy* b) {
  return Candy::getCube(a)->col == Candy::getCube(b)->col;
}

/// The first member for which the counts of other members in its column and in its row pass
/// `enough` at some point while they are counted.
template <class Test>
Candy* findCrossing(const CandyList& group, Test enough) {
  for (Candy* member : group) {
    int inColumn = 0;
    int inRow = 0;
    for (const Candy* other : group) {
      if (other == member) continue;
      inColumn += sameColumn(member, other) ? 1 : 0;
      inRow += sameRow(member, other) ? 1 : 0;
      if (enough(inColumn, inRow)) return member;
    }
  }
  return nullptr;
}

void award(Candy* member, CandyType special) {
  if (member) member->spType = special;
}

/// Only an inner member can take it: the one that was swapped in, or else one that has just landed.
void awardLineSpecial(CandyList& line) {
  const bool upright = sameColumn(line[0], line[1]);
  Candy::sortToBigger3(line, upright);
  for (const CandyMoveState state : {MOVE_SWAPED, MOVE_END}) {
    for (Candy* inner : {line[1], line[2]}) {
      if (inner->moveState == state) return award(inner, upright ? TYPE_HENG : TYPE_SHU);
    }
  }
}

void awardForFive(CandyList& group) {
  const auto allShare = [&group](auto sameLine) {
    return std::ranges::all_of(group, [&](Candy* member) { return sameLine(member, group[0]); });
  };
  const bool upright = allShare(sameColumn);
  if (upright || allShare(sameRow)) {
    award(Candy::sortToBigger3(group, upright)[2], TYPE_KING);
  } else {
    award(Candy::getBombCandy3(group), TYPE_BOMB);
  }
}

}  // namespace

bool Candy::makeGroupCrush3() {
  // A callback may ask a candy that has since set off, been covered or gone.
  if (Included || !isNormal(this) || !Cube::showsCandy(getCube(this))) return false;

  const CandyList group = getCrushList3();
  if (group.size() < kShortestRun) return false;

  setSpType3(group);
  auto& queue = GameScene::list_CommonCrush;
  for (Candy* member : group) {
    if (std::find(queue.begin(), queue.end(), member) == queue.end()) queue.emplace_back(member);
  }
  if (!Flag::FLAG_IS_CRUSHING) CommonCrush3();
  return true;
}

CandyList Candy::getSameLine3(Axis axis) {
  const int dx = axis == AXIS_ROW ? 1 : 0;
  const int dy = 1 - dx;
  CandyList run{this};
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Cube* cube = getCube(run[i]);
    for (const int side : {-1, 1}) {
      Candy* next = runMember(cube->neighbour(side * dx, side * dy), color);
      if (next && std::ranges::find(run, next) == run.end()) run.push_back(next);
    }
  }
  return run;
}

CandyList Candy::getCrushList3() {
  CandyList group{this};
  for (std::size_t i = 0; i < group.size(); ++i) {
    for (const Axis axis : {AXIS_ROW, AXIS_COLUMN}) {
      const CandyList run = group[i]->getSameLine3(axis);
      if (run.size() < kShortestRun) continue;
      for (Candy* member : run) member->Included = true;
      group = GameScene::addAllFrom(std::move(group), run);
    }
  }
  return GameScene::retainSameCandyList(group);
}

// A straight six and anything above seven leave nothing.
void Candy::setSpType3(CandyList group) {
  switch (group.size()) {
    case 4:
      return awardLineSpecial(group);
    case 5:
      return awardForFive(group);
    case 6:
      return award(getHengShuCandy3(group), TYPE_BOMB);
    case 7:
      return award(getKingCandy3(group), TYPE_KING);
    default:
      return;
  }
}

CandyList Candy::sortToBigger3(CandyList& line, bool byY) {
  std::ranges::stable_sort(line, {}, [byY](const Candy* candy) {
    return byY ? getCube(candy)->col : getCube(candy)->row;
  });
  return line;
}

Candy* Candy::getBombCandy3(const CandyList& group) {
  return findCrossing(group, [](int column, int row) { return column == 2 && row == 2; });
}

Candy* Candy::getHengShuCandy3(const CandyList& group) {
  return findCrossing(group, [](int column, int row) {
    return (column == 3 && row == 2) || (column == 2 && row == 3);
  });
}

Candy* Candy::getKingCandy3(const CandyList& group) {
  return findCrossing(group, [](int column, int row) { return column + row == 6; });
}

void Candy::CommonCrush3() {
  auto& queue = GameScene::list_CommonCrush;
  Flag::FLAG_IS_CRUSHING = true;
  while (!queue.empty()) {
    queue.front()->doCrush3();
    queue.erase(queue.begin());
  }
  Flag::FLAG_IS_CRUSHING = false;
}
