/*
 * Searches the board for one promising swap and returns it as a pair of candies, or as an empty
 * list. Four of the searches share one scan of the visible cells: they look for two candies of a
 * colour, for a gap that would complete their line, and for a third candy of that colour beside
 * the gap. The two searches for specials go through the whole cube array instead and look at the
 * neighbours of each free candy. The board itself is not changed.
 */
#include "board/Match.h"

#include <algorithm>
#include <optional>

#include "game/GameScene.h"

namespace {

struct Offset {
  int dx;
  int dy;
};

/// A cell that would complete a line, as seen from the line's first candy.
struct Gap {
  Offset offset;
  int outwards = 0;
};

using CandidateFinder = CubeList (*)(const Cube* gap, int outwards);

CubeList freeCandyCells(const Cube* centre, std::initializer_list<Offset> offsets) {
  CubeList cells;
  for (const auto [dx, dy] : offsets) {
    Cube* cube = centre->neighbour(dx, dy);
    if (Cube::hasCandy_Extend(cube)) cells.push_back(cube);
  }
  return cells;
}

bool isWalledOff(const Candy* a, const Candy* b) {
  return GameScene::hasStick(Candy::getCube(a), Candy::getCube(b));
}

CandyList moveUnlessWalled(Candy* a, Candy* b) {
  return isWalledOff(a, b) ? CandyList{} : CandyList{a, b};
}

/// Asks `search` about every free candy, column by column from the bottom, until it answers.
template <class Search>
CandyList searchCandies(Search search) {
  for (const auto& column : GameScene::array_cube) {
    for (const Cube* cube : column) {
      if (!Cube::hasCandy_Extend(cube)) continue;
      // A list that is present but empty also ends the scan, as no move; only nullopt goes on to
      // the next candy.
      if (std::optional<CandyList> move = search(Cube::registeredCandy(cube))) return *move;
    }
  }
  return {};
}

/// Looks for a candy with one of its colour at `partner`, and a third that can fill a gap.
CandyList searchLines(Offset partner, std::initializer_list<Gap> gaps, CandidateFinder candidates) {
  for (const Cube* cube : GameScene::getVisibleCubeList()) {
    const Candy* first = Match::getCandyForMatch(cube);
    const Candy* second = Match::getCandyForMatch(cube->neighbour(partner.dx, partner.dy));
    if (!first || !second || first->color != second->color) continue;

    for (const auto [offset, outwards] : gaps) {
      const Cube* gap = cube->neighbour(offset.dx, offset.dy);
      // The pair may be locked, since it stays where it is, but the gap's candy has to move and so
      // must be free.
      if (!Cube::hasCandy_Extend(gap)) continue;
      if (Candy* third = Match::getTargetCandy(candidates(gap, outwards), first->color)) {
        return moveUnlessWalled(third, Cube::registeredCandy(gap));
      }
    }
  }
  return {};
}

}  // namespace

// Neighbours behind a wall are passed over. If all that are left are walled off, the empty list
// ends the search, and later bombs are not tried.
CandyList Match::getType_King() {
  return searchCandies([](Candy* king) -> std::optional<CandyList> {
    if (!king->isKing()) return std::nullopt;
    CandyList round = getRoundList(king);
    // A swap with fruit only slides back.
    std::erase_if(round, [](const Candy* candy) { return candy->isFruit(); });
    if (round.empty()) return std::nullopt;
    for (Candy* other : round) {
      if (!isWalledOff(king, other)) return CandyList{king, other};
    }
    return CandyList{};
  });
}

CandyList Match::getType_Special_Special() {
  return searchCandies([](Candy* special) -> std::optional<CandyList> {
    if (!Candy::isSpecialCandy(special)) return std::nullopt;
    // Just the first special in the order left, right, below, above counts, even if a wall stands
    // there and not at a later one.
    Candy* other = getRoundSpecial(getRoundList(special));
    if (!other) return std::nullopt;
    return moveUnlessWalled(special, other);
  });
}

CandyList Match::getType1() {
  // For a pair in columns 3 and 4 the gaps are column 2, with outwards -1, and column 5, with
  // outwards 1.
  return searchLines({1, 0}, {{{-1, 0}, -1}, {{2, 0}, 1}}, getCubeListForType1);
}

CandyList Match::getType2() {
  // The partner lies below, so the pair's first candy is the upper one and the gaps are one cell
  // above it and two below.
  return searchLines({0, -1}, {{{0, 1}, 1}, {{0, -2}, -1}}, getCubeListForType2);
}

CandyList Match::getType3() { return searchLines({2, 0}, {{{1, 0}}}, getCubeListForType3); }

CandyList Match::getType4() { return searchLines({0, -2}, {{{0, -1}}}, getCubeListForType4); }

CubeList Match::getCubeListForType1(const Cube* gap, int outwards) {
  // The cell back towards the pair is left out: it holds one of the pair, whose colour would
  // match, and moving it would break the line.
  return freeCandyCells(gap, {{0, 1}, {outwards, 0}, {0, -1}});
}

CubeList Match::getCubeListForType2(const Cube* gap, int outwards) {
  return freeCandyCells(gap, {{-1, 0}, {1, 0}, {0, outwards}});
}

CubeList Match::getCubeListForType3(const Cube* gap, int /*outwards*/) {
  // The cells to the left and right are the two candies that the gap divides, so only those above
  // and below can give a third.
  return freeCandyCells(gap, {{0, 1}, {0, -1}});
}

CubeList Match::getCubeListForType4(const Cube* gap, int /*outwards*/) {
  return freeCandyCells(gap, {{-1, 0}, {1, 0}});
}

CandyList Match::getRoundList(const Candy* candy) {
  CandyList round;
  for (const Cube* cube :
       freeCandyCells(Candy::getCube(candy), {{-1, 0}, {1, 0}, {0, -1}, {0, 1}})) {
    round.push_back(Cube::registeredCandy(cube));
  }
  return round;
}

Candy* Match::getRoundSpecial(const CandyList& list) {
  const auto found = std::ranges::find_if(list, Candy::isSpecialCandy);
  return found == list.end() ? nullptr : *found;
}

Candy* Match::getCandyForMatch(const Cube* cube) {
  return Cube::showsCandy(cube) ? Cube::registeredCandy(cube) : nullptr;
}

Candy* Match::getTargetCandy(const CubeList& cells, int color) {
  for (const Cube* cube : cells) {
    Candy* candy = Cube::registeredCandy(cube);
    if (candy && candy->color == color) return candy;
  }
  return nullptr;
}
