/*
 * Wears a cream down layer by layer. A static hit finds the cell's cream by its tag, and doCrush
 * replaces it with the next layer or, after the last, frees the cell and counts it towards the
 * target. The cell's entry in array_cream names the current layer throughout.
 */
#include "specials/Cream.h"

#include "state/Effects.h"

namespace {

struct CreamLayer {
  Cream* (*make)(Node*, Vec2);
  Cream* (*find)(Vec2);
  const char* frame;
  SoundId hitSound;
  const char* hitEffect;
};

// Entry n - 1 belongs to tag n, so the order here must follow the layer numbers.
constexpr std::array<CreamLayer, Cream::kLastLayer> kLayers{{
    {Cream1::make, Cream1::getCream, "cream1.png", SoundId::CreamTop, "play_effect_cake1.csb"},
    {Cream2::make, Cream2::getCream, "cream2.png", SoundId::CreamSecond, "play_effect_cake2.csb"},
    {Cream3::make, Cream3::getCream, "cream3.png", SoundId::CreamMiddle, "play_effect_cake3.csb"},
    {Cream4::make, Cream4::getCream, "cream4.png", SoundId::CreamMiddle, "play_effect_cake4.csb"},
    {Cream5::make, Cream5::getCream, "cream5.png", SoundId::CreamGone, "play_effect_cake5.csb"},
}};

}  // namespace

Cream* Cream::makeLayer(int layer, Node* parent, Vec2 position) {
  // A layer outside 1 to 5 would read past the table.
  return kLayers[layer - 1].make(parent, position);
}

void Cream::place(int layer, Node* parent, Vec2 position) {
  Cube* cell = standOn(parent, position, kLayers[layer - 1].frame);
  setTag(layer);
  cell->hasWhat = HAS_CREAM;
  cell->isEmpty = false;
  cell->creamFlag = true;
  cell->in(GameScene::array_cream) = this;
}

void Cream::hit(Vec2 position) {
  if (!Cube::hasCream(GameScene::getCube(position))) return;
  for (const CreamLayer& layer : kLayers) {
    // Returning at once keeps a hit to one layer. doCrush puts the next layer into the cell, and a
    // loop that went on would find that one too and strip the cream in a single hit.
    if (Cream* cream = layer.find(position)) return cream->doCrush();
  }
}

void Cream::doCrush() {
  const CreamLayer& layer = kLayers[tag() - 1];
  Flag::playSound(layer.hitSound);
  playEffect(GameScene::layerAnimation_2, layer.hitEffect, position(), Flag::byPhone(0.9f, 0.6f));
  removeFromParent();
  if (tag() < kLastLayer) {
    // Placing the next layer overwrites the cell's array entry, so the cell stays filled in
    // between.
    makeLayer(tag() + 1, GameScene::layerBarrier, position());
    return;
  }

  // One cream counts once, however many layers it had: one made at layer 3 counts on its third
  // hit.
  ++Flag::FLAG_SNOW_USER;
  Flag::FLAG_UPDATE_TARGET = true;
  Cube* cell = cube();
  cell->creamFlag = false;
  cell->in(GameScene::array_cream) = nullptr;
  cell->vacate();
}
