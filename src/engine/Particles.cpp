/*
 * Emits particles at a steady rate and draws each from its starting values and its age. A single
 * action drives the system: every step `advance` ages the particles, drops the expired ones and
 * emits what is due, and once it answers false the node is removed. `draw` changes no state, since
 * place, size, angle and colour are worked out afresh from the age.
 */
#include "engine/Particles.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Painter.h"
#include "engine/formats/ParticleData.h"

namespace engine {
namespace {

/// How far a particle has come after `age` seconds of gravity and drag.
Vec2 travelled(const ParticleData& data, Vec2 velocity, float age) {
  constexpr float kNoDrag = 1e-2f;
  // With next to no drag the general formula would divide by almost nothing, so plain uniform
  // acceleration stands in.
  if (data.drag < kNoDrag) return velocity * age + data.gravity * (age * age / 2);
  // The seconds of full speed that would cover the same distance. With drag 1 and age 1 it is
  // about 0.63, so velocity counts 0.63 times and gravity 0.37 times, where without drag it would
  // be 1 and 0.5.
  const float coasting = -std::expm1(-data.drag * age) / data.drag;
  return velocity * coasting + data.gravity * ((age - coasting) / data.drag);
}

template <class Mix>
Color mixChannels(Color a, Color b, Mix mix) {
  const auto channel = [&](std::uint8_t Color::*which) {
    return static_cast<std::uint8_t>(mix(a.*which, b.*which));
  };
  return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

Color colorAt(const std::vector<ParticleData::ColorStop>& stops, float progress) {
  // Finds the first stop beyond `progress`, so the stops need to be in rising order. Before the
  // first stop its colour holds, after the last one that colour holds, and no stops at all give
  // the default colour.
  const auto next = std::find_if(stops.begin(), stops.end(),
                                 [=](const auto& stop) { return stop.at > progress; });
  if (next == stops.begin()) return stops.empty() ? Color{} : next->color;
  const auto& last = *(next - 1);
  if (next == stops.end()) return last.color;
  // The divisor is above zero, because `last.at` is at most `progress` and `next->at` is greater.
  const float t = (progress - last.at) / (next->at - last.at);
  return mixChannels(last.color, next->color, [=](float a, float b) { return a + (b - a) * t; });
}

Color tinted(Color color, Color tint) {
  // A tint channel of 255 leaves the colour as it is, and 0 clears it. The ints hold the product,
  // which can reach 65025.
  return mixChannels(color, tint, [](int a, int b) { return a * b / 255; });
}

}  // namespace

Particles* Particles::create(std::string_view file) {
  // Neighbouring seeds would start with nearly the same numbers.
  constexpr unsigned kSeedSpread = 2'654'435'761u;
  auto* system = engine::create<Particles>();
  if (!system) return nullptr;
  system->data_ = &assets().particles(file);
  system->particles_.reserve(system->data_->max);
  system->random_.seed(stage().nextEffectSeed() * kSeedSpread);
  // The burst is simply due from the start, so it goes out with the first step, under the same
  // limit as the rest.
  system->due_ = system->data_->burst;
  const auto advance = [system](float seconds) { return system->advance(seconds); };
  system->run(act::sequence(act::everyStep(advance), act::remove()));
  return system;
}

bool Particles::advance(float seconds) {
  for (Particle& particle : particles_) particle.age += seconds;
  // Expired particles go before the emission, so that their places are free for new ones in the
  // same step.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  float emitting = seconds;
  if (data_->duration) {
    // Just the part of the step that lies within the duration emits. With 0.1 seconds left, a step
    // of 0.25 emits for 0.1, and later steps for 0.
    emitting = std::clamp(*data_->duration - elapsed_, 0.0f, seconds);
    elapsed_ += seconds;
  }
  due_ += data_->rate * emitting;
  const int count = static_cast<int>(due_);
  // Keeps the fraction for the next step: 2.7 due emits 2 and carries 0.7. Without it a low rate
  // would never emit at all.
  due_ -= static_cast<float>(count);
  // What exceeds the free room is lost and not postponed, as `due_` has already been lowered by
  // the whole count.
  emit(std::min(count, static_cast<int>(data_->max - particles_.size())));

  return !data_->duration || elapsed_ < *data_->duration || !particles_.empty();
}

void Particles::emit(int count) {
  const ParticleData& data = *data_;
  const Vec2 reach = data.spawn.centre();
  const bool spins = data.spin.min != 0 || data.spin.max != 0;
  for (; count > 0; --count) {
    const float speed = pick(data.speed);
    // Braced initialisers are evaluated in order, so the same seed gives the same particles.
    // Reordering the picks changes every effect.
    particles_.push_back({
        .age = 0,
        .life = pick(data.life),
        .emitter = position(),
        .offset = {pick({-reach.x, reach.x}), pick({-reach.y, reach.y})},
        .velocity = Vec2{0, speed}.rotated(pick(data.direction)),
        .sizeFactor = 1 + pick({-data.sizeJitter, data.sizeJitter}),
        .angle = spins ? pick({0, 360}) : 0,
        .spin = pick(data.spin),
        .tint = data.tints.empty() ? Color{} : data.tints[random_() % data.tints.size()],
    });
  }
}

float Particles::pick(const Range& range) {
  const float fraction = static_cast<float>(random_()) / static_cast<float>(random_.max());
  return std::lerp(range.min, range.max, fraction);
}

void Particles::draw(Painter& painter) const {
  const ParticleData& data = *data_;
  const Size picture = data.picture->size();
  // Emitter positions were recorded in the parent's space, but drawing happens in the node's own.
  // The inverse brings them back, so particles that stay in the parent don't follow a moving node.
  const Transform fromParent = placement().inverse();
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const Vec2 source = data.staysInParent ? fromParent.apply(particle.emitter) : Vec2{};
    const Vec2 place = source + particle.offset + travelled(data, particle.velocity, particle.age);
    const float width = std::lerp(data.startSize, data.endSize, progress) * particle.sizeFactor;
    // One scale serves both axes, so the picture keeps its proportions: a width of 32 from a
    // picture 64 wide gives 0.5.
    const float scale = width / picture.width;
    const float angle = particle.angle + particle.spin * particle.age;
    const Color color = tinted(colorAt(data.colors, progress), particle.tint);
    painter.within(Transform::placing(place, {scale, scale}, angle, picture.centre()))
        .draw(*data.picture, {}, {color, data.blend});
  }
}

}  // namespace engine
