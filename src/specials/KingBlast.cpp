/*
 * Gives a colour bomb's blast its two stages: start holds the bomb, shows the charge and calls
 * back when it is over, and fly sends a particle that holds up the turn until it has arrived.
 */
#include "specials/KingBlast.h"

#include "game/GameScene.h"
#include "specials/Boom.h"

namespace {

constexpr float kChargeSeconds = 0.72f;
constexpr int kChargingKingZ = 2;
/// How far the curve swings away from the straight line.
constexpr float kSwingDegrees = 60;

}  // namespace

void KingBlast::start(Node* parent, Candy* colourBomb, std::function<void()> charged) {
  Flag::playSound(SoundId::KingStarts);
  parent->addChild(this);
  king = colourBomb;
  kingCube = Candy::getCube(king);
  king->isCrushed = true;
  king->setZOrder(kChargingKingZ);
  Boom::makeKingStartBoomX(kingCube->position());
  Boom::makeKingStartBoom(kingCube->position());
  // The blast node itself runs the delay, so it must already be in the scene.
  run(act::after(kChargeSeconds, std::move(charged)));
  scheduleUpdate();
}

void KingBlast::fly(Vec2 from, Vec2 to, float scale, std::function<void()> arrived) {
  // Both control points lie on the same side of the line, which makes a single arc. For a flight
  // of 400 they stand 50 and 350 along it, each about 87 off to the side.
  const Vec2 quarter = (to - from) / 4;
  // The speed is constant, so a distance of one window width takes two seconds.
  const float seconds = (to - from).length() / (Flag::Win_W / 2);
  GameScene::beginPending();
  Boom::makeFlyingPartical(from, scale,
                           act::bezierTo(seconds, from + quarter.rotated(-kSwingDegrees),
                                         to - quarter.rotated(kSwingDegrees), to),
                           [arrived = std::move(arrived)] {
                             arrived();
                             // Comes after the callback, so the turn is still held while the
                             // arrival does its work.
                             GameScene::endPending();
                           });
}
