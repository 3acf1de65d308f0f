/*
 * Turns a board into rows of text and back, with the same tables of signs and marks serving both
 * directions. Writing takes a tile at a time: one sign, then a character for each thing that lies
 * on it. Reading takes a character at a time: a mark changes the last tile of the row, and another
 * character starts a new tile. No character may therefore be both a sign and a mark.
 */
#include "autoplay/Sketch.h"

#include <algorithm>
#include <stdexcept>

namespace autoplay {
namespace {

// The place in the string is the colour's number, from R for 0 to G for 4, both when writing and
// when reading.
constexpr std::string_view kColorSigns = "RBYPG";
/// By CandyType, from TYPE_HENG on.
constexpr std::string_view kSpecialMarks = "-|*";
/// By hits left, from 1 on.
constexpr std::string_view kIceMarks = "_=";

struct Mark {
  char sign;
  bool Tile::*flag;
};
constexpr std::array<Mark, 5> kMarks{{{'!', &Tile::locked},
                                      {'^', &Tile::boxed},
                                      {'v', &Tile::fruitExit},
                                      {']', &Tile::wallRight},
                                      {'~', &Tile::wallBelow}}};

// The first match wins, so a tile with both cream and a candy shows only the cream. A `?` cannot
// be read back, because readSign throws on it.
char signOf(const Tile& tile) {
  if (!tile.shown) return '#';
  if (tile.cream > 0) return static_cast<char>('0' + tile.cream);
  if (tile.virus) return 'V';
  if (tile.shooter) return 'S';
  if (!tile.piece.exists()) return tile.boxed ? '?' : '.';
  if (tile.piece.isFruit()) return tile.piece.type == TYPE_FRUIT0 ? 'F' : 'f';
  return tile.piece.color == COLOR_KING ? 'K' : kColorSigns.at(tile.piece.color);
}

std::string write(const Tile& tile) {
  std::string text{signOf(tile)};
  if (tile.piece.isSpecial()) text += kSpecialMarks[tile.piece.type - TYPE_HENG];
  // readRow takes back a single digit, so the timer has to stay below 10.
  if (tile.piece.timer > 0) text += '@' + std::to_string(tile.piece.timer);
  if (tile.ice > 0) text += kIceMarks[tile.ice - 1];
  for (const Mark& mark : kMarks) {
    if (tile.*mark.flag) text += mark.sign;
  }
  return text;
}

/// False when `sign` is not a mark.
bool readMark(char sign, Tile& tile) {
  // Only the type changes and the colour stays: in `R-=` the R gives a common candy of colour 0,
  // `-` makes it TYPE_HENG, and `=` at place 1 sets the ice to 2.
  if (const auto at = kSpecialMarks.find(sign); at != std::string_view::npos) {
    tile.piece.type = static_cast<CandyType>(TYPE_HENG + at);
    return true;
  }
  if (const auto at = kIceMarks.find(sign); at != std::string_view::npos) {
    tile.ice = static_cast<int>(at) + 1;
    return true;
  }
  for (const Mark& mark : kMarks) {
    if (sign == mark.sign) return tile.*mark.flag = true;
  }
  return false;
}

Tile readSign(char sign) {
  if (const auto at = kColorSigns.find(sign); at != std::string_view::npos) {
    return {.shown = true, .piece = {TYPE_COMMON, static_cast<int>(at)}};
  }
  if (sign >= '1' && sign <= '5') return {.shown = true, .cream = sign - '0'};
  switch (sign) {
    case 'K':
      return {.shown = true, .piece = {TYPE_KING, COLOR_KING}};
    case 'F':
      return {.shown = true, .piece = {TYPE_FRUIT0, COLOR_FRUIT}};
    case 'f':
      return {.shown = true, .piece = {TYPE_FRUIT1, COLOR_FRUIT}};
    case 'V':
      return {.shown = true, .virus = true};
    case 'S':
      return {.shown = true, .shooter = true};
    case '.':
      return {.shown = true};
    case '#':
      return {};
    default:
      throw std::invalid_argument(std::string("no such sign in a sketch: ") + sign);
  }
}

std::vector<Tile> readRow(const std::string& row) {
  std::vector<Tile> tiles;
  for (std::size_t at = 0; at < row.size(); ++at) {
    if (row[at] == ' ') continue;
    if (!tiles.empty() && row[at] == '@') {
      // Takes the digit along with the `@`; at() throws when the row ends right after the `@`.
      tiles.back().piece.timer = row.at(++at) - '0';
    } else if (tiles.empty() || !readMark(row[at], tiles.back())) {
      // The test for an empty row comes first because back() needs a tile. A mark that opens a row
      // thus reaches readSign, which throws.
      tiles.push_back(readSign(row[at]));
    }
  }
  return tiles;
}

}  // namespace

Sketch sketch(const BoardView& view, int width, int height) {
  Sketch rows(height);
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      rows[row] += (x > 0 ? " " : "") + write(view.tiles[row * kBoardSide + x]);
    }
  }
  return rows;
}

BoardView readSketch(const Sketch& rows) {
  BoardView view;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::vector<Tile> tiles = readRow(rows[row]);
    // Checked before the copy, which would otherwise run on into the next row or past the last
    // tile. A shorter row or sketch is fine: the tiles it does not reach keep their defaults.
    if (row >= kBoardSide || tiles.size() > kBoardSide) {
      throw std::invalid_argument("the sketch is larger than the board");
    }
    std::ranges::copy(tiles, view.tiles.begin() + row * kBoardSide);
  }
  return view;
}

}  // namespace autoplay
