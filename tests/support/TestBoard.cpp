/*
 * Runs a drawn level in the real game and checks it as it goes. The constructor replaces the
 * level's line, enters the level, repaints the candies and waits until play begins. A move is then
 * a drag, one frame, and a wait for rest, after which the board and the ledger are checked. All
 * frames go through step, because the ledger has to observe each one in the level.
 */
#include "support/TestBoard.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "state/LevelFile.h"

namespace {

constexpr int kLongestWait = 60 * autoplay::kFramesPerSecond;

bool hasVerdict() {
  return GameScene::dialogWin || GameScene::dialogFail || GameScene::dialogVideo ||
         GameScene::dialogRate;
}

void paint(Candy* candy, const autoplay::Piece& piece) {
  candy->color = piece.color;
  candy->become(piece.type);
}

}  // namespace

void overrideLevel(autoplay::LevelId id, const std::string& line) {
  // The line must stand at the level's own place in the file: level 3 gets two empty lines before
  // it.
  engine::assets().overrideText(level_file::name(id.chapter),
                                std::string(id.level - 1, '\n') + line + '\n');
}

TestBoard::TestBoard(DrawnLevel level, const std::function<void(autoplay::Game&)>& beforeLevel)
    : game({.screenSize = level.screenSize}), level_(std::move(level)) {
  Flag::TIME_OF_FAIL = 0;
  overrideLevel(level_.id, level_.line());
  if (beforeLevel) beforeLevel(game);
  if (!game.enter(level_.id, level_.seed)) {
    throw std::runtime_error("refused: " + testing::PrintToString(game.warnings()));
  }
  // The level's line carries no candy colours, so the candies are set once they exist.
  setCandiesAsDrawn();
  if (level_.scoreGoal) Flag::FLAG_SCORE_TARGET = *level_.scoreGoal;
  // Must exist before the first step, which uses it, and after the repainting, so that it starts
  // from the drawn board.
  ledger_.emplace();
  stepUntil([] { return GameScene::STATE_OF_GAME == STATE_PLAYING; });
}

TestBoard::~TestBoard() { EXPECT_THAT(game.warnings(), testing::IsEmpty()); }

void TestBoard::setCandiesAsDrawn() {
  const autoplay::BoardView drawn = level_.board();
  for (const Cube* cube : GameScene::getVisibleCubeList()) {
    Candy* candy = Cube::registeredCandy(cube);
    const autoplay::Piece& piece = drawn.tiles[cube->index()].piece;
    if (candy && piece.exists()) {
      paint(candy, piece);
    } else if (candy) {
      candy->leaveBoard();
    }
  }
}

void TestBoard::play(Drag move) {
  drag(move);
  // settle tests its condition before running a frame, so without this step it could end on the
  // rest from before the drag.
  step();
  settle();
}

void TestBoard::pass() {
  dragInSpareRow();
  step();
  settle();
}

void TestBoard::land(Drag move) {
  drag(move);
  step();
  stepUntil([] { return GameScene::candyStart->moveState != MOVE_START; });
}

void TestBoard::dragInSpareRow() {
  constexpr int kFirstCell = kCellCount - kBoardSide;
  const autoplay::BoardView drawn = level_.board();
  for (int cell = kFirstCell; drawn.tiles[cell].shown; ++cell) {
    Cube* cube = GameScene::getCube(cell);
    // An earlier pass may have left cells empty, so they are filled again and then painted as
    // drawn.
    if (cube->isEmpty) Candy::place(GameScene::layerCandy, cube, COLOR_GREEN, TYPE_COMMON);
    paint(Cube::registeredCandy(cube), drawn.tiles[cell].piece);
  }
  // Swaps cells 75 and 74, which turns G G P G into G G G P and so lines up three greens.
  game.swap({kFirstCell + 3, kFirstCell + 2});
}

void TestBoard::drag(Drag move) {
  const Vec2 from = cube(move.from)->position();
  const Vec2 direction{static_cast<float>(move.direction.x), static_cast<float>(move.direction.y)};
  game.drag(from, from + direction * Flag::Len);
}

void TestBoard::settle() {
  stepUntil([] { return GameScene::isAtRest() || hasVerdict() || GameScene::dialogPaused; });
  // A paused board may be in mid-move, so it is not checked.
  if (GameScene::dialogPaused) return;
  EXPECT_EQ(autoplay::checkRestingBoard().value_or(""), "") << testing::PrintToString(picture());
  EXPECT_EQ(ledger_->check().value_or(""), "");
}

void TestBoard::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    game.step();
    if (game.isInLevel()) ledger_->observe();
  }
}

int TestBoard::stepUntil(const std::function<bool()>& done) {
  int frames = 0;
  for (; !done() && frames < kLongestWait; ++frames) step();
  EXPECT_LT(frames, kLongestWait) << "waited in vain on " << testing::PrintToString(picture());
  return frames;
}

Sketch TestBoard::picture() const {
  // Reads the drawing alone, so the spare row cannot widen the picture.
  const autoplay::BoardView drawn = autoplay::readSketch(level_.rows);
  int width = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (drawn.tiles[cell].shown) width = std::max(width, cell % kBoardSide + 1);
  }
  return autoplay::sketch(autoplay::lookAtBoard(), width, static_cast<int>(level_.rows.size()));
}

std::string TestBoard::sign(At at) const {
  return Flag::split(picture().at(level_.rows.size() - 1 - at.y), " ").at(at.x);
}
