// The half of Config that refuses a damaged level line.

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <map>
#include <set>

#include "engine/AssetFolder.h"
#include "engine/Engine.h"
#include "state/Config.h"
#include "state/Flag.h"
#include "state/LevelFile.h"

namespace {

using level_file::Value;

/// What is wrong with a piece of the line, if anything is.
using Problem = std::optional<std::string>;

/// The values that a number may take, and what to call it in an error.
struct Bounds {
  const char* name;
  int lowest;
  int highest;
};

constexpr Bounds kCell{"cell", 0, kCellCount - 1};
constexpr Bounds kColors{"colour count", level_file::kFewestColors, kColorCount};
/// Moves or seconds left are never below 0; the top leaves room for those that an offer adds.
constexpr Bounds kLimit{"limit", 0, std::numeric_limits<int>::max() / 2};
constexpr Bounds kPlayMode{"play mode", MODE_MOVES, MODE_TIME};
constexpr Bounds kGoal{"goal", 0, std::numeric_limits<int>::max()};
/// A point holds every whole number up to this one.
constexpr Bounds kFuse{"bomb timer", 0, 1 << std::numeric_limits<float>::digits};
constexpr Bounds kAnyNumber{"number", std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()};

/// The values that a segment must begin with, and their bounds. Any numbers may follow, which
/// nothing reads.
struct SegmentForm {
  std::size_t count;
  Bounds first;
  Bounds others;
};

constexpr std::array<SegmentForm, SEGMENT_COUNT> kSegments{{
    {1, kLimit, kAnyNumber},
    {2, kPlayMode, kAnyNumber},
    {1, kAnyNumber, kAnyNumber},
    {kColorCount, kGoal, kGoal},
    {kFruitKinds, kGoal, kGoal},
    {1, kGoal, kGoal},
}};

constexpr std::array<const char*, FIELD_COUNT> kFieldNames{
    "goals",       "obstacles", "hidden cells", "colours",     "fruit exits",
    "closed tops", "portals",   "walls",        "bomb timers",
};

/// The start of `text`, with each byte that is not printable ASCII written as "\xff": a log line is
/// a C string, and the error must tell which byte is wrong whatever the file's encoding.
std::string quote(std::string_view text) {
  constexpr std::size_t kLongestQuote = 24;
  constexpr char kHexDigits[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char character : text.substr(0, kLongestQuote)) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < ' ' || byte > '~') {
      quoted += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
    } else {
      quoted += character;
    }
  }
  return quoted + (text.size() > kLongestQuote ? "...\"" : "\"");
}

/// The first problem of the pieces of a list, each looked at where it lies in the line.
template <class Check>
Problem checkEach(std::string_view list, std::string_view separator, Check check) {
  Problem first;
  level_file::forEachPiece(list, separator, [&](std::string_view element) {
    if (!first) first = check(element);
  });
  return first;
}

Problem checkValue(const Value& value, const Bounds& bounds) {
  if (!value.number) return quote(value.text) + " is not a number";
  if (*value.number >= bounds.lowest && *value.number <= bounds.highest) return std::nullopt;
  return std::string(bounds.name) + " " + quote(value.text) + " is outside " +
         std::to_string(bounds.lowest) + " to " + std::to_string(bounds.highest);
}

Problem checkNumber(std::string_view text, const Bounds& bounds) {
  return checkValue(level_file::value(text), bounds);
}

Problem checkCell(std::string_view text) { return checkNumber(text, kCell); }

/// A cell or a range of cells; in an obstacle group also the value that stands for none.
Problem checkItem(std::string_view item, bool mayBeNoCell = false) {
  const auto ends = level_file::range(item);
  if (!ends) return quote(item) + " is not a range";
  const auto& [first, last] = *ends;
  if (mayBeNoCell && first.number == kNoCell && last.number == kNoCell) return std::nullopt;
  if (Problem problem = checkValue(first, kCell)) return problem;
  if (Problem problem = checkValue(last, kCell)) return problem;
  // It would read as no cell at all.
  if (*last.number < *first.number) return quote(item) + " is a reversed range";
  return std::nullopt;
}

Problem checkItems(const std::string& text) {
  return checkEach(text, level_file::kValueSeparator,
                   [](std::string_view item) { return checkItem(item); });
}

Problem checkSegment(const std::string& text, const SegmentForm& form) {
  std::size_t count = 0;
  Problem problem;
  level_file::forEachPiece(text, level_file::kValueSeparator, [&](std::string_view value) {
    const std::size_t i = count++;
    const Bounds& bounds = i == 0 ? form.first : i < form.count ? form.others : kAnyNumber;
    if (!problem) problem = checkNumber(value, bounds);
  });
  if (count < form.count) return "needs " + std::to_string(form.count) + " values";
  return problem;
}

Problem checkGroup(const std::string& text) {
  return checkEach(text, level_file::kValueSeparator,
                   [](std::string_view item) { return checkItem(item, true); });
}

/// Checks the first `count` of the parts between a field's "#" marks.
template <class Check>
Problem checkParts(const std::string& field, const char* partName, std::size_t count, Check check) {
  const std::vector<std::string> parts =
      Flag::split(field, std::string(level_file::kPartSeparator));
  for (std::size_t i = 0; i < count; ++i) {
    const std::string part = std::string(partName) + " " + std::to_string(i);
    if (i >= parts.size()) return part + " is missing";
    if (Problem problem = check(parts[i], i)) return part + ": " + *problem;
  }
  return std::nullopt;
}

Problem checkGoals(const std::string& field) {
  return checkParts(field, "segment", kSegments.size(), [](const std::string& text, std::size_t i) {
    return checkSegment(text, kSegments[i]);
  });
}

Problem checkBarriers(const std::string& field, BarrierType lastGroup) {
  return checkParts(field, "group", static_cast<std::size_t>(lastGroup) + 1,
                    [](const std::string& text, std::size_t) { return checkGroup(text); });
}

Problem checkColors(const std::string& field) {
  const std::optional<Value> count = level_file::colors(field);
  if (!count) return quote(field) + " is not a colour count";
  return checkValue(*count, kColors);
}

/// Pairs of a cell and a second number.
Problem checkPairs(const std::string& field, const Bounds& second) {
  return checkEach(field, level_file::kPairSeparator, [&second](std::string_view text) {
    const auto pair = level_file::pair(text);
    if (!pair) return Problem(quote(text) + " is not a pair");
    if (Problem problem = checkValue(pair->first, kCell)) return problem;
    return checkValue(pair->second, second);
  });
}

Problem checkWalls(const std::string& field) {
  const auto lists = level_file::walls(field);
  if (!lists) return quote(field) + " is not two lists of walls";
  for (const std::string_view list : {lists->first, lists->second}) {
    if (list.empty()) continue;
    if (Problem problem = checkEach(list, level_file::kValueSeparator, checkCell)) {
      return problem;
    }
  }
  return std::nullopt;
}

Problem checkField(LevelField field, const std::string& text, int chapter) {
  const bool hasTimers = chapter >= level_file::kBombTimerChapter;
  const bool isNone = text == level_file::kNone;
  switch (field) {
    case FIELD_GOALS:
      return checkGoals(text);
    case FIELD_BARRIERS:
      return checkBarriers(text, hasTimers ? BARRIER_UNUSED2 : BARRIER_VIRUS_SHOOTER);
    case FIELD_HIDDEN:
      return text == level_file::kNoneHidden ? std::nullopt : checkItems(text);
    case FIELD_COLORS:
      return checkColors(text);
    case FIELD_FRUIT_EXITS:
    case FIELD_CLOSED_TOPS:
      return isNone ? std::nullopt : checkItems(text);
    case FIELD_PORTALS:
      return isNone ? std::nullopt : checkPairs(text, kCell);
    case FIELD_WALLS:
      return isNone ? std::nullopt : checkWalls(text);
    case FIELD_BOMB_TIMERS:
      return isNone || !hasTimers ? std::nullopt : checkPairs(text, kFuse);
    case FIELD_COUNT:
      break;
  }
  return std::nullopt;
}

/// What a line that is in form places on the board, as far as its goals and portals need it, read
/// as the game reads it.
class Placed {
 public:
  Placed(int chapter, int level) : chapter_(chapter), level_(level) {
    for (const int cell : Config::getDataInvisible(chapter, level)) shown_.reset(cell);
    // Ice lies under anything else. Of the other obstacles listed for a cell the first is placed,
    // and a shooter never on ice.
    std::bitset<kCellCount> iced;
    for (int code = BARRIER_ICE_XIA; code <= BARRIER_VIRUS_SHOOTER; ++code) {
      for (const int cell : group(code)) {
        if (!isShown(cell)) continue;
        if (code < BARRIER_LOCK) {
          iced.set(cell);
        } else if (!barriers_[cell] && (code != BARRIER_VIRUS_SHOOTER || !iced.test(cell))) {
          barriers_[cell] = static_cast<BarrierType>(code);
        }
      }
    }
  }

  bool isShown(int cell) const { return shown_.test(cell); }

  /// A lock, cream, virus, box or shooter stands on it at the start.
  bool isBarred(int cell) const { return barriers_[cell].has_value(); }

  bool hasShooter(int cell) const { return barriers_[cell] == BARRIER_VIRUS_SHOOTER; }

  /// The board is filled before the obstacles come; cream, a virus and a shooter take the candy
  /// away, while a lock holds it and a box covers it.
  bool startsWithCandy(int cell) const {
    const std::optional<BarrierType> barrier = barriers_[cell];
    return isShown(cell) && (!barrier || barrier == BARRIER_LOCK || barrier == BARRIER_MOVEABLE);
  }

  /// A virus that spreads, a box that jumps or a shooter that shoots a virus.
  bool isRoving(int cell) const {
    const std::optional<BarrierType> barrier = barriers_[cell];
    return barrier && *barrier >= BARRIER_VIRUS;
  }

  int colors() const {
    return static_cast<int>(
        *level_file::value(Config::getTotalData(chapter_, level_, FIELD_COLORS, 0)).number);
  }

  /// Then the ice decides, with the score, and the other goals are not looked at.
  bool hasIce() const {
    const auto shown = [this](int cell) { return isShown(cell); };
    return std::ranges::any_of(group(BARRIER_ICE_XIA), shown) ||
           std::ranges::any_of(group(BARRIER_ICE_SHANG), shown);
  }

  /// The fruit exits on the board.
  std::vector<int> fruitExits() const {
    std::vector<int> cells = Config::getFruitXXXList(chapter_, level_);
    std::erase_if(cells, [this](int cell) { return !isShown(cell); });
    return cells;
  }

  /// Each counts once toward the goal, whatever its layers. A lock placed before it takes its cell.
  int creams() const {
    return static_cast<int>(
        std::ranges::count_if(barriers_, [](std::optional<BarrierType> barrier) {
          return barrier && *barrier >= BARRIER_CREAM1 && *barrier <= BARRIER_CREAM5;
        }));
  }

  /// The numbers of a segment of the goals.
  std::vector<int> segment(GoalSegment which) const {
    return Config::getDataForLevel(chapter_, level_, which);
  }

  /// The cells of an obstacle group, without the mark of an empty one.
  std::vector<int> group(int code) const {
    std::vector<int> cells = Config::getDataBarrier(chapter_, level_, code);
    std::erase(cells, kNoCell);
    return cells;
  }

 private:
  int chapter_;
  int level_;
  std::bitset<kCellCount> shown_ = std::bitset<kCellCount>().set();
  std::array<std::optional<BarrierType>, kCellCount> barriers_{};
};

/// Where gravity can take a candy, as the fall does it, and where fruit can go, with each obstacle
/// standing or gone as suits the candy, and viruses and boxes wherever they can come to stand. A
/// shooter never goes.
class Falls {
 public:
  Falls(int chapter, int level, const Placed& placed) : placed_(placed) {
    std::vector<int> below, right;
    Config::setBorderList(chapter, level, below, right);
    for (const int cell : below) walls_.insert({cell, cell + kBoardSide});
    for (const int cell : right) walls_.insert({cell, cell + 1});
    for (const int cell : Config::getDisTopList(chapter, level)) closedTops_.set(cell);
    for (const Vec2 portal : Config::getChuanList(chapter, level)) {
      exitOf_.emplace(static_cast<int>(portal.x), static_cast<int>(portal.y));
      entranceOf_.emplace(static_cast<int>(portal.y), static_cast<int>(portal.x));
    }

    for (int cell = 0; cell < kCellCount; ++cell) mayBeBarred_.set(cell, placed.isBarred(cell));
    markWhereVirusesAndBoxesGo();
    entries_ = findEntries();
    refilled_ = refilled(entries_);
    markWhereCandiesGo();
  }

  /// Whether a candy that has come out of the portal can fall back into its entrance: riding the
  /// portals it lands on, or falling on past one whose exit is busy; straight down; or down a side
  /// where the walls leave a way, into a cell that does not wait for a candy from above.
  bool fallsBackInto(int entrance, int exit) const {
    if (placed_.hasShooter(exit)) return false;
    return spread({exit}, [this](int cell) { return fallsFrom(cell); }).test(entrance);
  }

  /// The tops where new candies, and with them fruit, enter: the top cell of a column that is not
  /// closed, holds no shooter and is not only the exit of a portal, which alone feeds it.
  const std::vector<int>& entries() const { return entries_; }

  /// Whether fruit that enters at the tops can come to one of the `exits`: falling as a candy
  /// falls, or swapped with a neighbour as the game swaps it.
  bool letsFruitOut(const std::vector<int>& exits) const {
    const std::bitset<kCellCount> reached = spread(refilled_, [this](int cell) {
      std::vector<int> next = fallsFrom(cell);
      for (const int other : neighbours(cell)) {
        if (swapsFruit(cell, other)) next.push_back(other);
      }
      return next;
    });
    return std::ranges::any_of(exits, [&reached](int cell) { return reached.test(cell); });
  }

 private:
  std::vector<int> findEntries() const {
    std::vector<int> tops;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (placed_.isShown(cell) && isOpenTop(cell) && !placed_.hasShooter(cell) &&
          !isOnlyExit(cell)) {
        tops.push_back(cell);
      }
    }
    return tops;
  }

  /// The cells that `steps` lead to from the `starts`, which are among them.
  template <class Steps>
  static std::bitset<kCellCount> spread(const std::vector<int>& starts, Steps steps) {
    std::bitset<kCellCount> reached;
    std::vector<int> waiting;
    const auto reach = [&](int cell) {
      if (reached.test(cell)) return;
      reached.set(cell);
      waiting.push_back(cell);
    };
    std::ranges::for_each(starts, reach);
    while (!waiting.empty()) {
      const int cell = waiting.back();
      waiting.pop_back();
      std::ranges::for_each(steps(cell), reach);
    }
    return reached;
  }

  /// The tops and the cells that the refill drops new candies into: under its top even past a wall
  /// there.
  std::vector<int> refilled(const std::vector<int>& tops) const {
    std::vector<int> cells = tops;
    for (const int top : tops) {
      const auto below = beside(top, 0, 1);
      if (below && takesFalls(*below)) cells.push_back(*below);
    }
    return cells;
  }

  /// A candy is dealt where the board starts with one, and comes to a cell only by the refill and
  /// by falling: a swap or a shuffle trades two candies, and a box uncovers the candy it covered.
  void markWhereCandiesGo() {
    std::vector<int> starts = refilled_;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (placed_.startsWithCandy(cell)) starts.push_back(cell);
    }
    mayHoldCandy_ = spread(starts, [this](int cell) { return fallsFrom(cell); });
  }

  /// The game swaps fruit only with a candy, never across a wall, and only when that candy makes a
  /// line where the fruit was: the fruit itself is in no line, nor is a swap of it a combination.
  bool swapsFruit(int from, int to) const {
    return !isWalled(from, to) && mayHoldCandy_.test(to) && mayLineUpWithout(from, to);
  }

  /// Whether a line of three can run through the cell without the other one.
  bool mayLineUpWithout(int cell, int other) const {
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
      for (int first = -2; first <= 0; ++first) {
        bool lines = true;
        for (int step = first; step < first + 3 && lines; ++step) {
          const auto member = beside(cell, step * dx, step * dy);
          lines = member && *member != other && (step == 0 || mayHoldCandy_.test(*member));
        }
        if (lines) return true;
      }
    }
    return false;
  }

  /// A virus spreads, a shooter shoots one and a box jumps onto a neighbour that holds a candy,
  /// across a wall or not; never onto a portal or a hidden cell, so never past one either.
  void markWhereVirusesAndBoxesGo() {
    std::vector<int> roving;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (placed_.isRoving(cell)) roving.push_back(cell);
    }
    mayBeBarred_ |= spread(roving, [this](int cell) {
      std::vector<int> next = neighbours(cell);
      std::erase_if(next, [this](int other) { return isPortal(other); });
      return next;
    });
  }

  /// The cells beside this one, to the right, above, to the left and below, that are on the board
  /// and hold no shooter.
  std::vector<int> neighbours(int cell) const {
    std::vector<int> cells;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
      const auto next = beside(cell, dx, dy);
      if (next && placed_.isShown(*next) && !placed_.hasShooter(*next)) cells.push_back(*next);
    }
    return cells;
  }

  std::vector<int> fallsFrom(int cell) const {
    std::vector<int> next;
    const auto exit = exitOf_.find(cell);
    if (exit != exitOf_.end() && !placed_.hasShooter(exit->second)) next.push_back(exit->second);
    const auto below = beside(cell, 0, 1);
    if (below && takesFalls(*below) && !isWalled(cell, *below)) next.push_back(*below);
    for (const int side : {-1, 1}) {
      const auto target = beside(cell, side, 1);
      if (!target || !takesFalls(*target) || !mayGoUnfed(*target)) continue;
      // One wall alone never stops a slide: it takes a way blocked on both sides.
      const auto isBlocked = [&](int via) { return isWalled(cell, via) || isWalled(via, *target); };
      if (!isBlocked(*beside(cell, side, 0)) || !isBlocked(*below)) next.push_back(*target);
    }
    return next;
  }

  /// A cell that is only an exit takes candies from its portal alone, unless its entrance is
  /// barred.
  bool takesFalls(int cell) const {
    if (!placed_.isShown(cell) || placed_.hasShooter(cell)) return false;
    return !isOnlyExit(cell) || mayBeBarred_.test(entranceOf_.at(cell));
  }

  /// Whether the cell may, at some moment, not wait for a candy from straight above, which a slide
  /// into it needs. It waits while its column leads up unbroken to a top that takes new candies, or
  /// beyond the board.
  bool mayGoUnfed(int cell) const {
    if (isOpenTop(cell)) return isOnlyExit(cell);
    for (auto above = beside(cell, 0, -1); above; cell = *above, above = beside(cell, 0, -1)) {
      if (isWalled(*above, cell) || !placed_.isShown(*above) || mayBeBarred_.test(*above) ||
          isOnlyExit(*above)) {
        return true;
      }
      // New candies enter the top that is not only an entrance.
      if (isOpenTop(*above) && !isOnlyEntrance(*above)) return false;
    }
    return false;
  }

  /// The top cell of its column, and new candies may enter it.
  bool isOpenTop(int cell) const {
    if (closedTops_.test(cell)) return false;
    for (auto above = beside(cell, 0, -1); above; above = beside(*above, 0, -1)) {
      if (placed_.isShown(*above)) return false;
    }
    return true;
  }

  bool isPortal(int cell) const { return exitOf_.contains(cell) || entranceOf_.contains(cell); }

  bool isOnlyExit(int cell) const { return entranceOf_.contains(cell) && !exitOf_.contains(cell); }

  bool isOnlyEntrance(int cell) const {
    return exitOf_.contains(cell) && !entranceOf_.contains(cell);
  }

  bool isWalled(int a, int b) const { return walls_.contains(std::minmax(a, b)); }

  /// The cell so many to the right and down; none beyond the board.
  static std::optional<int> beside(int cell, int dx, int dy) {
    const int x = cell % kBoardSide + dx;
    const int y = cell / kBoardSide + dy;
    if (x < 0 || x >= kBoardSide || y < 0 || y >= kBoardSide) return std::nullopt;
    return y * kBoardSide + x;
  }

  const Placed& placed_;
  std::set<std::pair<int, int>> walls_;
  std::bitset<kCellCount> closedTops_;
  std::map<int, int> exitOf_;
  std::map<int, int> entranceOf_;
  std::bitset<kCellCount> mayBeBarred_;
  std::vector<int> entries_;
  /// The tops and the cells under them that the refill drops new candies into.
  std::vector<int> refilled_;
  /// Where a candy may stand at some moment.
  std::bitset<kCellCount> mayHoldCandy_;
};

/// A goal that nothing on the board can ever meet, on a level that cannot be won without it.
Problem checkGoalsCanBeMet(const Placed& placed, const Falls& falls) {
  if (placed.hasIce()) return std::nullopt;
  const std::vector<int> colors = placed.segment(SEGMENT_COLORS);
  for (int color = placed.colors(); color < kColorCount; ++color) {
    if (colors[color] > 0) {
      return "segment 3: colour " + std::to_string(color) + " is asked for, but a level of " +
             std::to_string(placed.colors()) + " colours deals none";
    }
  }
  const std::vector<int> fruit = placed.segment(SEGMENT_FRUIT);
  if (fruit[0] > 0 || fruit[1] > 0) {
    // The colours are the level's goal kind then, and fruit enters only a level of fruit.
    if (std::ranges::any_of(colors, [](int count) { return count > 0; })) {
      return "segment 4: fruit is asked for beside colours, but fruit enters only where no colour "
             "is asked for";
    }
    const std::vector<int> exits = placed.fruitExits();
    if (exits.empty()) return "segment 4: fruit is asked for, but no fruit exit is on the board";
    // A shooter never goes.
    if (std::ranges::all_of(exits, [&placed](int cell) { return placed.hasShooter(cell); })) {
      return "segment 4: fruit is asked for, but a shooter stands on every fruit exit";
    }
    if (falls.entries().empty()) {
      return "segment 4: fruit is asked for, but no top takes new candies";
    }
    if (!falls.letsFruitOut(exits)) {
      return "segment 4: fruit is asked for, but it can reach no fruit exit from any top where it "
             "enters";
    }
  }
  const int cream = placed.segment(SEGMENT_CREAM)[0];
  if (cream > placed.creams()) {
    return "segment 5: the goal asks for more cream (" + std::to_string(cream) +
           ") than the board has (" + std::to_string(placed.creams()) + ")";
  }
  return std::nullopt;
}

/// A cell has one portal partner, so each portal needs two cells of its own on the board. A cell
/// may still be the exit of one portal and the entrance of the next.
Problem checkPortalEnds(const std::string& field, const Placed& placed) {
  if (field == level_file::kNone) return std::nullopt;
  std::bitset<kCellCount> entrances, exits;
  return checkEach(field, level_file::kPairSeparator, [&](std::string_view text) -> Problem {
    const auto ends = *level_file::pair(text);
    const auto entrance = static_cast<int>(*ends.first.number);
    const auto exit = static_cast<int>(*ends.second.number);
    if (!placed.isShown(entrance)) return quote(text) + " starts on a hidden cell";
    if (!placed.isShown(exit)) return quote(text) + " ends on a hidden cell";
    if (entrance == exit) return quote(text) + " leads into its own cell";
    if (entrances.test(entrance)) {
      return quote(text) + " is a second portal out of cell " + std::to_string(entrance);
    }
    if (exits.test(exit)) {
      return quote(text) + " is a second portal into cell " + std::to_string(exit);
    }
    entrances.set(entrance);
    exits.set(exit);
    return std::nullopt;
  });
}

/// A candy could go round a loop for ever. The game lets it ride each portal once in a move, but
/// the new candies that follow keep a loop carrying, and one swap can keep the board moving for
/// minutes.
Problem checkPortalLoops(const std::string& field, const Falls& falls) {
  if (field == level_file::kNone) return std::nullopt;
  return checkEach(field, level_file::kPairSeparator, [&](std::string_view text) -> Problem {
    const auto ends = *level_file::pair(text);
    const auto entrance = static_cast<int>(*ends.first.number);
    if (!falls.fallsBackInto(entrance, static_cast<int>(*ends.second.number))) return std::nullopt;
    return quote(text) + " is a loop: a candy that leaves it can fall back into cell " +
           std::to_string(entrance);
  });
}

}  // namespace

std::optional<LevelFault> Config::check(int chapter, int level) {
  const std::string file = level_file::name(chapter);
  if (engine::assets().text(file) == nullptr) {
    constexpr std::uintmax_t kLongest = engine::AssetFolder::kLongestText;
    const std::optional<std::uintmax_t> length = engine::assets().length(file);
    if (length && *length > kLongest) {
      return LevelFault{std::nullopt, "the file is too large: it may hold " +
                                          std::to_string(kLongest >> 20) + " MiB (" +
                                          std::to_string(kLongest) + " bytes) at most"};
    }
    return LevelFault{std::nullopt, "the file is missing"};
  }
  const std::string_view line = level_file::line(chapter, level).value_or("");
  if (line.empty()) return LevelFault{std::nullopt, "the line is missing"};

  for (int index = 0; index < FIELD_COUNT; ++index) {
    const auto field = static_cast<LevelField>(index);
    const auto text = level_file::piece(line, level_file::kFieldSeparator, index);
    if (!text) return LevelFault{field, "the field is missing"};
    if (Problem problem = checkField(field, std::string(*text), chapter)) {
      return LevelFault{field, *problem};
    }
  }

  const Placed placed(chapter, level);
  const std::string portals = Config::getTotalData(chapter, level, FIELD_PORTALS, 0);
  // Candies ride the portals as they fall, so each portal must first have cells of its own.
  if (Problem problem = checkPortalEnds(portals, placed)) {
    return LevelFault{FIELD_PORTALS, *problem};
  }
  const Falls falls(chapter, level, placed);
  if (Problem problem = checkGoalsCanBeMet(placed, falls)) return LevelFault{FIELD_GOALS, *problem};
  if (Problem problem = checkPortalLoops(portals, falls)) {
    return LevelFault{FIELD_PORTALS, *problem};
  }
  return std::nullopt;
}

void Config::report(int chapter, int level, const LevelFault& fault) {
  const std::string file = level_file::name(chapter);
  if (!fault.field) {
    engine::logError("%s, line %d: %s", file.c_str(), level, fault.reason.c_str());
    return;
  }
  engine::logError("%s, line %d, field %d (%s): %s", file.c_str(), level,
                   static_cast<int>(*fault.field), kFieldNames.at(*fault.field),
                   fault.reason.c_str());
}
