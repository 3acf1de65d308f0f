/*
 * Takes one thickness off a cell's ice per hit, through the cell's entry in array_ice. Upper ice
 * gives way to a new lower ice, and lower ice is cleared and counted towards the target. All ice
 * shares one sound flag, which doCrush takes and boom gives back after a delay.
 */
#include "specials/Ice.h"

#include "state/Effects.h"

namespace {

struct IceLayer {
  const char* frame;
  SoundId hitSound;
  const char* hitEffect;
};

/// By thickness.
constexpr std::array<IceLayer, 2> kLayers{{
    {"ice_xia.png", SoundId::LowerIce, "play_effect_ice2.csb"},
    {"ice_shang.png", SoundId::UpperIce, "play_effect_ice1.csb"},
}};

/// Hits closer together than this make one sound.
constexpr float kIceSoundGap = 0.5f;

}  // namespace

void Ice::place(Thickness thickness, Node* parent, Vec2 position) {
  const Cube* cell = standOn(parent, position, kLayers[thickness].frame);
  setTag(thickness);
  // The new ice is entered before the old one goes, so the cell's entry never names removed ice.
  if (Ice* old = std::exchange(cell->in(GameScene::array_ice), this)) old->removeFromParent();
}

void Ice::hit(Vec2 position) {
  Ice* ice = Ice_Shang::getIce(position);
  // Lower ice is looked up only when there is no upper ice, so one hit never takes both.
  if (!ice) ice = Ice_Xia::getIce(position);
  if (ice) ice->doCrush();
}

void Ice::doCrush() {
  if (std::exchange(Flag::flag_ice_sound_en, false)) Flag::playSound(kLayers[tag()].hitSound);
  boom(position());
  if (tag() == ICE_UPPER) {
    // This ice need not remove itself here: placing the lower one does that.
    Ice_Xia::make(GameScene::layerIce, position());
    return;
  }

  ++Flag::FLAG_BRICK_USER;
  Flag::FLAG_UPDATE_TARGET = true;
  cube()->in(GameScene::array_ice) = nullptr;
  removeFromParent();
}

void Ice::boom(Vec2 position) const {
  playEffect(GameScene::layerAnimation_2, kLayers[tag()].hitEffect, position);
  // The layer runs the delay, as this ice may be gone by then. After hits at 0 and 0.3 seconds the
  // flag is back at 0.5, so a hit at 0.6 sounds again.
  GameScene::layerAnimation->run(act::after(kIceSoundGap, [] { Flag::flag_ice_sound_en = true; }));
}
