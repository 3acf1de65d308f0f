// Reads the input as an asset file of the format FUZZED_FORMAT, and plays and draws what it gives.

#include "engine/Particles.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Timeline.h"
#include "engine/formats/Animations.h"
#include "platform/headless/HeadlessRig.h"

namespace formats {

using namespace engine;

constexpr const char* kFile = "fuzzed";
// The seeds are the game's own files, and name frames of these.
constexpr const char* kEffectSheet = "effect.plist";
constexpr const char* kAtlas = "lihe.atlas";

Node* sheet() {
  assets().loadSheet(kFile);
  Sprite* sprite = Sprite::create();
  if (const Frame* frame = assets().findFrame("gift_lid.png")) sprite->setFrame(*frame);
  return sprite;
}

Node* font() { return Text::create("0123456789 +/x\xc3\x97", kFile); }

Node* particles() {
  assets().loadSheet(kEffectSheet);
  return Particles::create(kFile);
}

Node* timeline() {
  assets().loadSheet(kEffectSheet);
  Timeline* node = Timeline::create(kFile);
  node->playOnce();
  return node;
}

Node* skeleton() {
  Skeleton* node = Skeleton::create(kFile, kAtlas);
  for (const auto& animation : assets().skeleton(kFile, kAtlas).animations) {
    node->playLooped(animation.first);
  }
  return node;
}

}  // namespace formats

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  platform::HeadlessRig rig({.assetsFolder = ZEMBROVALIA_ASSETS});
  engine::assets().overrideText(formats::kFile, {data, size});
  engine::Node* node = formats::FUZZED_FORMAT();
  node->setPosition(engine::stage().windowSize().centre());
  engine::stage().runFirstScene(engine::Scene::holding(node));
  // Long steps reach the end of an animation sooner.
  for (const float seconds : {0.0f, 1.0f / 60, 0.1f, 0.3f, 1.0f, 60.0f}) {
    engine::stage().setStepSeconds(seconds);
    rig.step();
    rig.draw();
  }
  return 0;
}
