/*
 * Gives a number to each possible swap, so that swaps from the same position can be compared. The
 * constructor measures what depends on that position alone: whether points are the aim, the worth
 * of each ice cell, the routes of fruit to an exit, and how near each cell is to a target. valueOf
 * then plays the swap in a Forecast and weighs the resulting board with worth, prospects and stir.
 * What is left to clear counts against a board, and specials kept on it count in its favour.
 */
#include "autoplay/Appraiser.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "autoplay/Forecast.h"
#include "autoplay/Swaps.h"

namespace autoplay {
namespace {

// The levels are balanced against these weights: after a change, measure them all again.
// The unit is one average candy on a level that is played for its score.
constexpr double kAveragePoints = 125;
constexpr double kScoreBesideGoal = 0.15;
constexpr double kWantedCandy = 3;
constexpr double kIceHit = 2.5;
constexpr double kIceHitPerEdge = 0.8;
/// Shared among the ice cells, so that the last ones are worth a special each.
constexpr double kLastIce = 14;
constexpr double kWantedCreamHit = 3;
constexpr double kCreamHit = 1.2;
constexpr double kLock = 2.5;
constexpr double kBox = 2;
constexpr double kVirus = 3;
constexpr double kFruitOnBoard = 15;
constexpr double kFruitStep = 4;
constexpr double kWantedKing = 45;
constexpr double kTimer = 6;
constexpr double kTimerPanic = 240;
constexpr double kKeptLine = 7;
constexpr double kKeptBomb = 8;
constexpr double kKeptKing = 20;
constexpr double kKeptWantedKing = 38;
/// Specials lose their worth over the last moves.
constexpr double kEndgameMoves = 4;
/// The shares that count of what is only likely: a cascade, and a chance for the next move.
constexpr double kCascadeShare = 0.6;
constexpr double kProspectShare = 0.4;
/// A changed cell may bring luck, above all near what must still be hit.
constexpr double kStir = 0.04;
constexpr double kStirNearTarget = 0.25;

// The efforts of one step of a fruit.
constexpr int kFall = 1;
constexpr int kSlide = 2;
constexpr int kSwapAside = 4;
constexpr int kSwapUp = 7;
// The upper limit of a route: a fruit without a way out weighs 15 + 4 * 40 = 175.
constexpr int kNoRoute = 40;

bool isShown(const BoardView& view, int cell) {
  // kOffBoard is not an index into the tiles, so it has to be ruled out first.
  return cell != kOffBoard && view.tiles[cell].shown;
}

int edgesOf(const BoardView& view, int cell) {
  return static_cast<int>(std::ranges::count_if(
      kSides, [&](Offset side) { return !isShown(view, shifted(cell, side.right, side.down)); }));
}

int distance(int a, int b) {
  return std::abs(a % kBoardSide - b % kBoardSide) + std::abs(a / kBoardSide - b / kBoardSide);
}

}  // namespace

Appraiser::Appraiser(const BoardView& view) : now_(view) {
  const auto iceCells = std::ranges::count_if(view.tiles, [](const Tile& t) { return t.ice > 0; });
  // Points get their full weight once the shown goals are met, and also on an ice level that has
  // no ice.
  forScore_ = view.shownGoalsMet || view.goal == TARGET_SCORE ||
              (view.goal == TARGET_BRICK && iceCells == 0);
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (view.tiles[cell].ice == 0) continue;
    // Worth per layer: with seven ice cells, one that has a single edge gets 2.5 + 0.8 + 14 / 7 =
    // 5.3. A last remaining cell gets the whole 14.
    iceValue_[cell] =
        kIceHit + kIceHitPerEdge * edgesOf(view, cell) + kLastIce / static_cast<double>(iceCells);
  }
  if (wants(TARGET_FRUIT)) measureFruitRoutes();
  findHotSpots();
}

double Appraiser::valueOf(Swap swap) const {
  Forecast forecast(now_, swap);
  // Taken before the cascades are followed, because that changes the forecast's board.
  const double atOnce = worth(forecast.view());
  forecast.followCascades();
  const BoardView& after = forecast.view();
  // Only 0.6 of what the cascades change is counted: 10 at once and 15 afterwards give 13. The
  // worth of the board before the swap is not subtracted, so the result means something only
  // beside that of another swap.
  return atOnce + kCascadeShare * (worth(after) - atOnce) + kProspectShare * prospects(after) +
         stir(after);
}

void Appraiser::measureFruitRoutes() {
  for (int cell = 0; cell < kCellCount; ++cell) {
    fruitRoute_[cell] = now_.tiles[cell].fruitExit ? 0 : kNoRoute;
  }
  // Passes repeat until none shortens a route, since a gain in one cell can shorten those that
  // lead to it. This ends because each effort is positive and routes only get shorter.
  for (bool shortened = true; shortened;) {
    shortened = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
      // Answers whether the next cell can be entered, not whether the route got shorter; the slide
      // rule below depends on that.
      const auto tryStep = [&](int next, int effort) {
        if (!isShown(now_, next) || now_.tiles[next].shooter) return false;
        if (fruitRoute_[next] + effort < fruitRoute_[cell]) {
          fruitRoute_[cell] = fruitRoute_[next] + effort;
          shortened = true;
        }
        return true;
      };
      const Tile& tile = now_.tiles[cell];
      // A portal takes the place of the fall to the cell below, so a wall there matters only
      // without one.
      const bool falls = tile.portalTo != kOffBoard
                             ? tryStep(tile.portalTo, kFall)
                             : !tile.wallBelow && tryStep(shifted(cell, 0, 1), kFall);
      for (const int right : {-1, 1}) {
        // Candies slide only into cells that nothing feeds from above.
        if (!falls && !isShown(now_, shifted(cell, right, 0))) {
          tryStep(shifted(cell, right, 1), kSlide);
        }
      }
      for (const Offset side : kSides) {
        const int next = shifted(cell, side.right, side.down);
        if (next != kOffBoard && !now_.hasWall(cell, next)) {
          tryStep(next, side.down < 0 ? kSwapUp : kSwapAside);
        }
      }
    }
  }
}

void Appraiser::findHotSpots() {
  for (int target = 0; target < kCellCount; ++target) {
    const Tile& tile = now_.tiles[target];
    const bool matters = tile.ice > 0 || tile.piece.timer > 0 || tile.piece.isFruit() ||
                         (tile.cream > 0 && wants(TARGET_CREAM));
    if (!matters) continue;
    // For a fruit the heat centres on the cell below it, which must be cleared for it to fall. The
    // limit keeps the index on the board.
    const int spot = tile.piece.isFruit() ? std::min(target + kBoardSide, kCellCount - 1) : target;
    for (int cell = 0; cell < kCellCount; ++cell) {
      // The nearest target counts, not the sum of all: distances 0 and 1 give 1, distance 2 gives
      // 0.5.
      heat_[cell] = std::max(heat_[cell], 1.0 / std::max(1, distance(cell, spot)));
    }
  }
}

double Appraiser::worth(const BoardView& view) const {
  // 1000 points are worth 8 on a score level, but 1.2 beside another goal.
  double sum = view.score / kAveragePoints * (forScore_ ? 1 : kScoreBesideGoal);
  sum -= kWantedCandy * std::accumulate(view.colorsWanted.begin(), view.colorsWanted.end(), 0.0);
  sum -= kWantedKing * view.kingsWanted;
  for (int cell = 0; cell < kCellCount; ++cell) {
    sum += keepValue(view.tiles[cell].piece.type) - burden(view.tiles[cell], cell);
  }
  return sum;
}

double Appraiser::burden(const Tile& tile, int cell) const {
  double sum = tile.ice * iceValue_[cell] + timerDanger(tile.piece.timer);
  // The added 1 makes the last layer count double: where cream is wanted, going from 2 to 1 gains
  // 3, and from 1 to 0 gains 6.
  if (tile.cream > 0) sum += (tile.cream + 1) * (wants(TARGET_CREAM) ? kWantedCreamHit : kCreamHit);
  if (tile.locked) sum += kLock;
  if (tile.boxed) sum += kBox;
  if (tile.virus) sum += kVirus;
  // The same condition under which the constructor measures the routes; otherwise they would be
  // read without having been worked out.
  if (tile.piece.isFruit() && wants(TARGET_FRUIT)) {
    sum += kFruitOnBoard + kFruitStep * fruitRoute_[cell];
  }
  return sum;
}

double Appraiser::timerDanger(int timer) const {
  // A timer of 0 means no bomb, and one longer than the moves left cannot run out.
  if (timer == 0 || timer > now_.movesLeft) return 0;
  // The danger climbs steeply near the end: a timer of 4 costs 6 + 15 = 21, a timer of 1 costs
  // 246.
  return kTimer + kTimerPanic / (static_cast<double>(timer) * timer);
}

/// The best special or combination that the next move could make.
double Appraiser::prospects(const BoardView& view) const {
  double best = 0;
  BoardView next = view;
  for (const Swap swap : workingSwaps(view)) {
    Piece& a = next.tiles[swap.from].piece;
    Piece& b = next.tiles[swap.to].piece;
    // Two specials can be combined without a line, so both of their values count.
    if (a.type != TYPE_COMMON && b.type != TYPE_COMMON) {
      best = std::max(best, keepValue(a.type) + keepValue(b.type));
      continue;
    }
    std::swap(a, b);
    best = std::max(best, keepValue(linesThrough(next, swap.from).special) +
                              keepValue(linesThrough(next, swap.to).special));
    // Undoes the trial, since the next swap must start from the same board.
    std::swap(a, b);
  }
  return best;
}

double Appraiser::stir(const BoardView& view) const {
  double sum = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (view.tiles[cell].piece != now_.tiles[cell].piece) {
      // A changed cell next to a target adds 0.04 + 0.25 = 0.29, and one at distance 2 adds 0.165.
      sum += kStir + kStirNearTarget * heat_[cell];
    }
  }
  return sum;
}

double Appraiser::keepValue(CandyType type) const {
  // Full worth with five or more moves left, half with three and nothing with one, when no move
  // remains to use the special.
  const double share = std::min(1.0, (now_.movesLeft - 1) / kEndgameMoves);
  switch (type) {
    case TYPE_HENG:
    case TYPE_SHU:
      return share * kKeptLine;
    case TYPE_BOMB:
      return share * kKeptBomb;
    case TYPE_KING:
      return share * (wants(TARGET_KING) ? kKeptWantedKing : kKeptKing);
    default:
      return 0;
  }
}

}  // namespace autoplay
