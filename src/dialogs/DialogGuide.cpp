/*
 * Runs the scripted swap of a tutorial level. A table gives each level a picture, the cells to
 * copy and the two drags. The dialog lays copies of those candies over the board and stores the
 * two real ones in GameScene as the swap's start and end. It is built hidden, and update shows it
 * after the goal plate. A fitting drag does not move any candy here: it raises GameSwap::flag_swap
 * and removes the dialog.
 */
#include "dialogs/DialogGuide.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/GameSwap.h"
#include "dialogs/DialogTarget.h"
#include "game/GameScene.h"
#include "state/Layout.h"

namespace {

using enum DialogGuide::Direction;

constexpr int kFramesUntilShown = 15;
constexpr float kPulseSeconds = 0.8f;
/// A copy's width, in cells.
constexpr float kCopyWidth = 0.9f;

// The two drags of a lesson lead towards each other. Cell 67 goes up and 58 down, so 58 lies
// directly above 67; 51 goes left and 50 right, so they are side by side.
struct Drag {
  int cell;
  DialogGuide::Direction direction;
};

struct Lesson {
  const char* picture;
  /// In fractions of the window.
  Vec2 pictureAt;
  std::vector<int> plainCells;
  std::array<Drag, 2> drags;
};

const Lesson& lesson() {
  static const std::array<Lesson, kGuideLevels> lessons{{
      {"guide1.png", {0.5f, 0.6f}, {57, 59}, {{{67, DRAG_UP}, {58, DRAG_DOWN}}}},
      {"guide2.png", {0.455f, 0.6f}, {56, 57, 59}, {{{67, DRAG_UP}, {58, DRAG_DOWN}}}},
      {"guide3.png", {0.55f, 0.62f}, {48, 49, 59, 68}, {{{51, DRAG_LEFT}, {50, DRAG_RIGHT}}}},
      {"guide4.png", {0.5f, 0.65f}, {48, 47, 51, 50}, {{{58, DRAG_UP}, {49, DRAG_DOWN}}}},
      {"guide5.png", {0.455f, 0.6f}, {}, {{{57, DRAG_RIGHT}, {58, DRAG_LEFT}}}},
  }};
  // Levels count from 1 and the table from 0. For a level outside the tutorial, at() throws, so
  // ask only on tutorial levels.
  return lessons.at(GameScene::GAME_LEVEL - 1);
}

/// The least move that way is enough.
bool leads(Vec2 move, DialogGuide::Direction direction) {
  switch (direction) {
    case DRAG_DOWN:
      return move.y < 0;
    case DRAG_UP:
      return move.y > 0;
    case DRAG_LEFT:
      return move.x < 0;
    case DRAG_RIGHT:
      return move.x > 0;
  }
  return false;
}

}  // namespace

bool DialogGuide::fitsBoard() {
  const auto holdsCandy = [](int cell) { return Cube::hasCandy(GameScene::getCube(cell)); };
  const auto& [first, second] = lesson().drags;
  // Walls matter just between the two dragged cells, since the plain ones stay where they are.
  return std::ranges::all_of(lesson().plainCells, holdsCandy) && holdsCandy(first.cell) &&
         holdsCandy(second.cell) &&
         !GameScene::hasStick(GameScene::getCube(first.cell), GameScene::getCube(second.cell));
}

bool DialogGuide::init() {
  if (!Dialog::init()) return false;
  makeCandy();
  setVisible(false);
  scheduleUpdate();
  return true;
}

void DialogGuide::update(float /*seconds*/) {
  // The test can pass in one frame only, the 15th of a count. If flag_over is not set in that
  // frame, the dialog stays hidden unless step is set back and counts up again.
  if (++step == kFramesUntilShown && DialogTarget::flag_over) {
    setVisible(true);
    DialogTarget::flag_over = false;
  }
}

void DialogGuide::makeUi() {
  const Vec2 at = lesson().pictureAt;
  bg = addAt(this, Flag::getSpriteByTex(lesson().picture), Flag::windowPoint(at.x, at.y),
             Flag::byPhone(0.8f, 0.65f));
}

void DialogGuide::makeCandy() {
  for (const int cell : lesson().plainCells) addCopy(cell);
  for (const auto& [cell, direction] : lesson().drags) {
    Sprite* copy = addCopy(cell);
    makeScaleAction(copy);
    handleSprite(copy, direction);
  }
  const auto& [first, second] = lesson().drags;
  // The start is the lesson's first cell whichever copy is dragged, so both drags request the same
  // swap.
  GameScene::candyStart = Cube::registeredCandy(GameScene::getCube(first.cell));
  GameScene::candyEnd = Cube::registeredCandy(GameScene::getCube(second.cell));
}

Sprite* DialogGuide::addCopy(int cell) {
  const Cube* cube = GameScene::getCube(cell);
  Sprite* copy = Flag::getSpriteOrBlank(getResFromCube(cube));
  // The scale fits the picture to the cell: with a Len of 80 and a picture 90 wide it is 80 * 0.9
  // / 90 = 0.8.
  return addAt(this, copy, cube->position(), Flag::Len * kCopyWidth / copy->contentSize().width);
}

std::string DialogGuide::getResFromCube(const Cube* cube) {
  const Candy* candy = Cube::getCandyXX(cube, GameScene::array_candy);
  return candy ? candy->resName : std::string();
}

void DialogGuide::makeScaleAction(Node* copy) {
  // The pulse is relative to the scale that addCopy set, so a copy at 0.8 swings between 0.8 and
  // 0.88.
  const float scale = copy->scale();
  copy->run(act::forever(act::sequence(act::scaleTo(kPulseSeconds, scale * 1.1f),
                                       act::scaleTo(kPulseSeconds, scale))));
}

void DialogGuide::handleSprite(Node* copy, Direction direction) {
  copy->setTag(direction);
  copy->listenToTouches({
      .began =
          [this, copy](Vec2 location) {
            if (!copy->hitTest(location)) return false;
            pStart = copy->toLocal(location);
            return true;
          },
      .moved =
          [this, copy, direction](Vec2 location) {
            const Vec2 pMove = copy->toLocal(location);
            // The drag counts only while the finger is still on the copy. Since makeSwap removes
            // the dialog and its copies, nothing may follow it here.
            if (copy->hitTest(location) && leads(pMove - pStart, direction)) makeSwap();
          },
  });
}

void DialogGuide::makeSwap() {
  // A finger that was already down can still drag a copy under the open pause dialog, which covers
  // the lesson, and that drag is not taken. Before the dialog opens it is, and the swap waits.
  if (GameScene::STATE_OF_GAME != STATE_PLAYING && GameScene::STATE_OF_GAME != STATE_PAUSE) return;
  Flag::flag_touch_start = true;
  // If either candy is missing, no swap is requested, but the lesson still ends.
  GameSwap::flag_swap = GameScene::candyStart && GameScene::candyEnd;
  dismiss(GameScene::dialogGuide);
}
