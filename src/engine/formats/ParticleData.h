#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Display.h"
#include "engine/Frame.h"

namespace engine {

/// What a random value is drawn from.
struct Range {
  float min = 0;
  float max = 0;
};

/// A particle file. As it is made, it emits nothing for ever.
struct ParticleData {
  struct ColorStop {
    float at;
    Color color;
  };

  /// A frame of a sheet, or else a whole picture file.
  std::string pictureName;
  bool pictureIsFrame = false;
  /// Found by the asset cache.
  const Frame* picture = &Frame::blank();
  Blend blend = Blend::Normal;

  std::size_t max = 0;
  float burst = 0;
  float rate = 0;
  std::optional<float> duration;
  bool staysInParent = false;

  Range life;
  Size spawn;
  Range speed;
  Range direction;
  Vec2 gravity;
  float drag = 0;
  float startSize = 0;
  float endSize = 0;
  float sizeJitter = 0;
  Range spin;
  std::vector<Color> tints;
  std::vector<ColorStop> colors;
};

/// Throws FormatError.
ParticleData readParticles(std::string_view text);

}  // namespace engine
