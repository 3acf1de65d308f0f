/*
 * Starts the one-shot and looping effects of the specials, mostly on the scene's shared animation
 * layers, so that they do not depend on the candy that caused them. Two methods go further:
 * makeGrownAction lets a new special grow and then passes it to onActionFinishing, which tries to
 * match it.
 */
#include "specials/Boom.h"

#include "game/GameScene.h"
#include "specials/MoveBonus.h"
#include "state/Effects.h"

namespace {

// Indexed by candy colour, so the order must follow the colour constants.
constexpr std::array<const char*, kColorCount> kBeams{
    "play_effect_shubaozha_red.csb", "play_effect_shubaozha_blue.csb",
    "play_effect_shubaozha_yellow.csb", "play_effect_shubaozha_purple.csb",
    "play_effect_shubaozha_green.csb"};

}  // namespace

void Boom::makeGrownAction(Candy* candy) {
  candy->addGrownAction();
  // Waits 0.15 seconds beyond the growth itself before the candy may match.
  candy->run(act::after(Candy::kGrowSeconds + 0.15f, [candy] { onActionFinishing(candy); }));
}

void Boom::onActionFinishing(Candy* candy) {
  candy->isSpMaking = false;
  // The match is tried first. Only a candy that matched nothing, while bonus moves remain and it
  // is no king, joins the move bonus as a latecomer.
  if (!candy->makeGroupCrush3() && MoveBonus::TIMES > 0 && !candy->isKing()) {
    MoveBonus::addLatecomer(candy);
  }
}

void Boom::makeHengShuAction(int colour, Vec2 pos, bool rotated) {
  // A special without a candy colour gets the red beam, which also keeps the index inside the
  // table.
  playEffect(GameScene::layerAnimation_2, kBeams[isCandyColor(colour) ? colour : COLOR_RED], pos,
             Flag::byPhone(1, 0.8f))
      ->setRotation(rotated ? 90 : 0);
}

void Boom::addWaitingAnimaiton(Node* node, std::string_view csb) {
  loopEffect(node, csb, node->contentSize().centre());
}

void Boom::makeStarPartical(Vec2 pos) {
  addParticles(GameScene::layerAnimation, "particle_xingxing_star.plist", pos, 0.3f);
}

void Boom::makeKingBombPartical(Vec2 pos) {
  Node* layer = GameScene::layerAnimation;
  addParticles(layer, "play_effect_particle_baozha_quanping.plist", pos);
  addParticles(layer, "play_effect_particle_baozha_quanping3.plist", pos);
  // The third burst follows 0.2 seconds after the first two.
  layer->run(act::after(0.2f, [layer, pos] {
    addParticles(layer, "play_effect_particle_baozha_quanping2.plist", pos);
  }));
  // The layer runs this delay, so the flag comes back after a second whatever becomes of the bomb.
  layer->run(act::after(1, [] { Flag::flag_bomb_sound_en = true; }));
}

void Boom::makeKingHitPartical(Vec2 pos) {
  // Shares its effect file with makeKingStartBoom, so a change to that file shows in both.
  playEffect(GameScene::layerAnimation, "play_effect_same_02.csb", pos, 0.5f);
}

void Boom::makeKingStartBoomX(Vec2 pos) {
  playEffect(GameScene::layerAnimation, "play_effect_same_01.csb", pos);
}

void Boom::makeKingStartBoom(Vec2 pos) {
  playEffect(GameScene::layerAnimation, "play_effect_same_02.csb", pos);
}

void Boom::makeSpMakingAction(Node* parent, Vec2 pos) {
  playEffect(parent, "play_effect_hecheng.csb", pos, Flag::byPhone(0.7f, 0.5f));
}

void Boom::makeFlyingPartical(Vec2 from, float scale, engine::Action flight,
                              std::function<void()> arrived) {
  // The order matters: the callback runs once the flight has ended, and the particle is removed
  // last.
  addParticles(GameScene::layerAnimation, "particle_tongshexiaochu_fly.plist", from, scale)
      ->run(act::sequence(std::move(flight), act::call(std::move(arrived)),
                          act::call([] { logDebug("This is end"); }), act::remove()));
}

Sprite* Boom::makeBanner(Node* parent, std::string_view frame, Vec2 pos) {
  Sprite* banner = parent->addChild(Flag::getSpriteOrBlank(frame));
  banner->setPosition(pos);
  return banner;
}
