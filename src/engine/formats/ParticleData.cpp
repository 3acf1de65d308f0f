/*
 * Reads an XML description of a particle effect into ParticleData. readParticles parses the
 * document and hands its root to three functions, for emission, flight and look, which fill
 * separate fields and so do not depend on each other's order. Numbers are read with a fallback and
 * a range, and colours and the order of their stops are checked here, with FormatError for a bad
 * one.
 */
#include "engine/formats/ParticleData.h"

#include <charconv>

#include "engine/formats/Xml.h"

namespace engine {
namespace {

constexpr Bounds kCount{0, 2000};
constexpr Bounds kRate{0, 10'000};
constexpr Bounds kDuration{0, 60};
// The lower end is above zero, so a life of no length is out of range.
constexpr Bounds kLife{0.001, 60};
constexpr Bounds kNotNegative{.low = 0};
constexpr Bounds kFraction{0, 1};
constexpr std::size_t kMostColorStops = 64;

Range readRange(pugi::xml_node element, Bounds bounds = {}) {
  const float min = xml::number(element, "min", 0, bounds);
  // Without "max" the range shrinks to one value: min="5" alone gives 5 to 5.
  return {min, xml::number(element, "max", min, bounds)};
}

/// "#rrggbb" or "#rrggbbaa".
Color readColor(pugi::xml_node element) {
  std::string text = element.child_value();
  // A colour without alpha becomes opaque: "#ff8000" is read as "#ff8000ff", which gives 255, 128,
  // 0, 255.
  if (text.size() == 7) text += "ff";
  const char* end = text.data() + text.size();
  std::uint32_t rgba = 0;
  // Eight hex digits just fill 32 bits. Parsing has to reach the end, so a character that is not a
  // hex digit anywhere in them is refused.
  if (text.size() != 9 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    throw FormatError("colour");
  }
  // The cast keeps the lowest eight bits: 0xff8000ff shifted by 16 is 0xff80, which leaves 0x80.
  const auto byte = [=](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

void readEmission(pugi::xml_node root, ParticleData& data) {
  data.max = static_cast<std::size_t>(xml::number(root, "max", -1, kCount));
  data.burst = xml::number(root, "burst", 0, kCount);
  data.rate = xml::number(root, "rate", 0, kRate);
  // Set only when the attribute is there, because 0 is a value in its own right and differs from
  // leaving the default.
  if (root.attribute("duration")) data.duration = xml::number(root, "duration", 0, kDuration);
  data.life = readRange(root.child("life"), kLife);
  // In pugixml a missing child is a null node that has no attributes, so no check is needed before
  // it is passed on.
  const pugi::xml_node spawn = root.child("spawn");
  data.spawn = {xml::number(spawn, "width", 0), xml::number(spawn, "height", 0)};
}

void readFlight(pugi::xml_node root, ParticleData& data) {
  // Any other value, or none, gives false.
  data.staysInParent = std::string_view(root.attribute("space").value()) == "parent";
  data.speed = readRange(root.child("speed"));
  data.direction = readRange(root.child("direction"));
  const pugi::xml_node gravity = root.child("gravity");
  data.gravity = {xml::number(gravity, "x", 0), xml::number(gravity, "y", 0)};
  data.drag = xml::number(gravity, "drag", 0, kNotNegative);
  data.spin = readRange(root.child("spin"));
}

void readLook(pugi::xml_node root, ParticleData& data) {
  // When both elements are present, "frame" wins and "image" is not read.
  data.pictureIsFrame = !root.child("frame").empty();
  data.pictureName = xml::text(root.child(data.pictureIsFrame ? "frame" : "image"));
  if (std::string_view(root.attribute("blend").value()) == "add") data.blend = Blend::Add;

  const pugi::xml_node size = root.child("size");
  data.startSize = xml::number(size, "start", -1, kNotNegative);
  // Without "end" the size stays at its starting value.
  data.endSize = xml::number(size, "end", data.startSize, kNotNegative);
  data.sizeJitter = xml::number(size, "jitter", 0, kFraction);

  for (const pugi::xml_node tint : root.children("tint")) data.tints.push_back(readColor(tint));
  for (const pugi::xml_node stop : root.children("color")) {
    // The lower bound is the previous stop's position, so stops at 0, 0.5, 0.3 fail at 0.3, while
    // two stops at 0.5 pass.
    const Bounds ascending{data.colors.empty() ? 0 : data.colors.back().at, 1};
    const float at = ascending.check(xml::number(stop, "at", 0), "order of colours");
    data.colors.push_back({at, readColor(stop)});
  }
  if (data.colors.size() > kMostColorStops) throw FormatError("number of colours");
}

}  // namespace

ParticleData readParticles(std::string_view text) {
  // Has to outlive root, which is only a handle into it.
  pugi::xml_document document;
  const pugi::xml_node root = xml::parse(document, text, "particles");
  ParticleData data;
  readEmission(root, data);
  readFlight(root, data);
  readLook(root, data);
  return data;
}

}  // namespace engine
