#pragma once

#include <functional>
#include <string_view>

#include "engine/Particles.h"
#include "engine/Timeline.h"
#include "state/EngineNames.h"

/// Plays a timeline once on `parent`. At its last frame it calls back and removes itself.
inline engine::Timeline* playEffect(Node* parent, std::string_view file, Vec2 position,
                                    float scale = 1, std::function<void()> atLastFrame = {}) {
  auto* effect = parent->addChild(engine::Timeline::create(file));
  effect->setPosition(position);
  effect->setScale(scale);
  effect->playOnce(std::move(atLastFrame));
  return effect;
}

/// Plays a timeline on `parent` over and over.
inline void loopEffect(Node* parent, std::string_view file, Vec2 position, float scale = 1) {
  auto* effect = parent->addChild(engine::Timeline::create(file));
  effect->setPosition(position);
  effect->setScale(scale);
  effect->playLooped();
}

/// Starts a particle system on `parent`, in front of the effects that play there.
inline engine::Particles* addParticles(Node* parent, std::string_view file, Vec2 position,
                                       float scale = 1) {
  constexpr int kParticlesZ = 2;
  auto* particles = parent->addChild(engine::Particles::create(file), kParticlesZ);
  particles->setPosition(position);
  particles->setScale(scale);
  return particles;
}
