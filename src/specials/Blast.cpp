/*
 * Spreads a special's hits over frames: start queues the cells and takes one pending count, boom
 * gives it back with the last cell, and update then waits out a short tail before onFinished and
 * removal.
 */
#include "specials/Blast.h"

#include "game/GameScene.h"

namespace {

constexpr int kFramesAfterLastHit = 20;

}  // namespace

void Blast::start(Node* parent, Candy* special, const CubeList& targets) {
  parent->addChild(this);
  scheduleUpdate();
  sourceCandy = special;
  sourceColour = special->color;
  sourceCube = Candy::getCube(special);
  sourceCube->isSpBooming = true;
  cells.assign(targets.begin(), targets.end());
  // An empty list takes no count, as boom would never run to return it.
  if (active()) GameScene::beginPending();
}

void Blast::boom() {
  Cube* cube = cells.front();
  cells.pop_front();
  Candy* candy = Cube::registeredCandy(cube);
  if (Candy::isNormal(candy) && candy->isKing()) {
    candy->arm(sourceColour == COLOR_RED ? COLOR_RED : COLOR_BLUE);
  }
  cube->setCrush();
  if (!active()) GameScene::endPending();
}

void Blast::update(float /*seconds*/) {
  if (GameScene::STATE_OF_GAME != STATE_PLAYING) return;
  if (active()) {
    // Three cells are hit in playing frames 1 to 3, and the blast then ends in playing frame 23.
    boom();
  } else if (++tick == kFramesAfterLastHit) {
    onFinished();
    removeFromParent();
  }
}
