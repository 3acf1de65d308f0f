#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

struct ParticleData;
struct Range;

/// A particle system, emitting from the moment it is on stage and pausing with the actions.
/// One that has a duration removes itself when it has burnt out. It has random numbers of its
/// own, so it never disturbs the game's.
class Particles : public Node {
 public:
  /// A missing or damaged file gives a system that shows nothing and stays.
  static Particles* create(std::string_view file);

 protected:
  void draw(Painter& painter) const override;

 private:
  /// How a particle set off. Where it is now follows from its age, and matters only for drawing.
  struct Particle {
    float age;
    float life;
    /// Where the emitter stood in its parent.
    Vec2 emitter;
    Vec2 offset;
    Vec2 velocity;
    float sizeFactor;
    float angle;
    float spin;
    Color tint;
  };

  /// Answers false once the system has burnt out.
  bool advance(float seconds);
  void emit(int count);
  float pick(const Range& range);

  const ParticleData* data_ = nullptr;
  std::vector<Particle> particles_;
  std::minstd_rand random_;
  float elapsed_ = 0;
  /// Particles that are due, with the fraction of the next one.
  float due_ = 0;
};

}  // namespace engine
