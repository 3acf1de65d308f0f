/*
 * Reads timeline and skeleton files from JSON into plain data and throws FormatError for input
 * that breaks the format. Small helpers check the type, size or range of a value before it is
 * used, and the read functions build tracks, layers, bones and animations from them. The helpers
 * return references into the parsed document, so the root has to live until reading is done. In a
 * skeleton the bones come first, because parts and animations refer to them by name.
 */
#include "engine/formats/Animations.h"

#include <nlohmann/json.hpp>

#include "engine/formats/FormatError.h"

namespace engine {
namespace {

// Values are only ever referred to: copying one recurses as deep as the file nests.
using Json = nlohmann::json;

/// A turn waits for its timelines, so none may go on for more than a minute.
constexpr Bounds kFrames{1, 3600};
constexpr Bounds kChannel{0, 255};
// Upper limits on what one file may hold; a longer list or table is refused before its entries are
// read.
constexpr std::size_t kMostLayers = 2000;
constexpr std::size_t kMostBones = 256;
constexpr std::size_t kMostAnimations = 64;
constexpr std::size_t kMostKeys = 10'000;

constexpr std::pair<std::string_view, Track::Ease> kEases[] = {
    {"linear", Track::Ease::Linear}, {"in", Track::Ease::In},     {"out", Track::Ease::Out},
    {"inout", Track::Ease::InOut},   {"hold", Track::Ease::Hold},
};

// Pairs each name in the file with the member it fills, so a new track needs only an entry here
// besides its member.
constexpr std::pair<const char*, Track Tracks::*> kTracks[] = {
    {"x", &Tracks::x},           {"y", &Tracks::y},           {"rotation", &Tracks::rotation},
    {"scaleX", &Tracks::scaleX}, {"scaleY", &Tracks::scaleY}, {"opacity", &Tracks::opacity},
};

Json parse(std::string_view text) {
  // Without exceptions, bad JSON comes back as a discarded value, which the next line turns into
  // the one error type that callers expect.
  Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw FormatError("JSON");
  return root;
}

/// A null value when it is left out.
const Json& member(const Json& object, const char* name) {
  // Static, because a reference to it is returned. A member written as null looks the same as one
  // left out.
  static const Json kLeftOut;
  if (!object.is_object()) throw FormatError("object");
  const auto found = object.find(name);
  return found == object.end() ? kLeftOut : *found;
}

float number(const Json& value, const char* name, Bounds bounds = {}) {
  // Checked before the conversion, which would fail with the library's own exception for a string
  // and accept a boolean.
  if (!value.is_number()) throw FormatError(name);
  return bounds.check(value.get<double>(), name);
}

float numberOr(const Json& object, const char* name, float fallback) {
  const Json& value = member(object, name);
  return value.is_null() ? fallback : number(value, name);
}

const std::string& text(const Json& value, const char* name) {
  if (!value.is_string()) throw FormatError(name);
  return value.get_ref<const std::string&>();
}

const Json& list(const Json& value, const char* name, std::size_t fewest, std::size_t most) {
  if (!value.is_array() || value.size() < fewest || value.size() > most) throw FormatError(name);
  return value;
}

const Json& table(const Json& value, const char* name, std::size_t most) {
  if (!value.is_object() || value.size() > most) throw FormatError(name);
  return value;
}

Track::Ease readEase(const Json& value) {
  for (const auto& [name, ease] : kEases) {
    // A value that is not a string throws here at once; an unknown name throws after the loop.
    if (name == text(value, "ease")) return ease;
  }
  throw FormatError("ease");
}

Track readTrack(const Json& value, const char* name) {
  // A bare number stands in for a list of keys, so "x": 5 is enough for a value that does not
  // change.
  if (value.is_number()) return {number(value, name)};
  Track track;
  for (const Json& key : list(value, name, 1, kMostKeys)) {
    // A key is [frame, value] or [frame, value, ease]. The length is checked here, before key[1]
    // and key[2] are used below.
    const float frame = number(list(key, "key", 2, 3)[0], "key");
    // Frames may repeat but not go back: 0, 10, 10 is accepted, while 0, 10, 5 is refused.
    if (!track.keys.empty() && frame < track.keys.back().frame) throw FormatError("order of keys");
    const Track::Ease ease = key.size() == 3 ? readEase(key[2]) : Track::Ease::Linear;
    track.keys.push_back({frame, number(key[1], name), ease});
  }
  return track;
}

Tracks readTracks(const Json& object) {
  Tracks tracks;
  for (const auto& [name, track] : kTracks) {
    const Json& value = member(object, name);
    // A track that is left out keeps the value it has in a new Tracks.
    if (!value.is_null()) tracks.*track = readTrack(value, name);
  }
  return tracks;
}

Brush readBrush(const Json& layer) {
  Brush brush;
  const Json& blend = member(layer, "blend");
  // Any other blend name leaves the brush's default in place.
  if (!blend.is_null() && text(blend, "blend") == "add") brush.blend = Blend::Add;
  if (const Json& tint = member(layer, "tint"); !tint.is_null()) {
    const auto channel = [&](std::size_t index) {
      // The range of 0 to 255 makes the value fit the byte; a fraction is cut off, so 127.9
      // becomes 127.
      return static_cast<std::uint8_t>(number(list(tint, "tint", 3, 3)[index], "tint", kChannel));
    };
    brush.tint = {channel(0), channel(1), channel(2)};
  }
  return brush;
}

Vec2 readAnchor(const Json& value) {
  if (value.is_null()) return {0.5f, 0.5f};
  list(value, "anchor", 2, 2);
  return {number(value[0], "anchor"), number(value[1], "anchor")};
}

AnimatedLayer readLayer(const Json& object) {
  AnimatedLayer layer;
  layer.pictureName = text(member(object, "frame"), "frame");
  layer.brush = readBrush(object);
  layer.anchor = readAnchor(member(object, "anchor"));
  layer.from = numberOr(object, "from", 0);
  // Without "from" and "to" a layer spans 0 to 3600, which covers the longest timeline allowed.
  layer.to = numberOr(object, "to", kFrames.high);
  layer.tracks = readTracks(object);
  return layer;
}

// There is no fallback: a missing "frames" arrives as null, which is not a number, and throws.
float readLength(const Json& object) { return number(member(object, "frames"), "frames", kFrames); }

/// The names of the bones read so far. A parent must be among them, which rules out cycles.
class BoneNames {
 public:
  void add(const std::string& name) {
    // The index is the number of names before this one, so 0 for the first bone. It matches the
    // bone's place in SkeletonData::bones as long as each bone is pushed there in the order of
    // reading. A name used twice is refused.
    if (!indices_.emplace(name, indices_.size()).second) throw FormatError("name of a bone");
  }

  std::size_t indexOf(const std::string& name) const {
    const auto found = indices_.find(name);
    if (found == indices_.end()) throw FormatError("bone " + name);
    return found->second;
  }

  std::size_t count() const { return indices_.size(); }

 private:
  std::map<std::string, std::size_t> indices_;
};

SkeletonData::Bone readBone(const Json& object, BoneNames& names) {
  SkeletonData::Bone bone{std::nullopt,
                          {numberOr(object, "x", 0), numberOr(object, "y", 0)},
                          numberOr(object, "rotation", 0)};
  const Json& parent = member(object, "parent");
  // Looked up before the bone's own name is added, so a bone cannot be its own parent.
  if (!parent.is_null()) bone.parent = names.indexOf(text(parent, "parent"));
  names.add(text(member(object, "name"), "name"));
  return bone;
}

BoneAnimation readAnimation(const Json& object, const BoneNames& names) {
  // Sized for all bones up front; those that the animation does not mention keep default tracks.
  BoneAnimation animation{readLength(object), std::vector<Tracks>(names.count())};
  for (const auto& bone : table(member(object, "bones"), "bones", kMostBones).items()) {
    // A name that is not in the skeleton makes indexOf throw, so the index is always within the
    // vector.
    animation.bones[names.indexOf(bone.key())] = readTracks(bone.value());
  }
  return animation;
}

}  // namespace

TimelineData readTimeline(std::string_view text) {
  const Json root = parse(text);
  TimelineData timeline{readLength(root), {}};
  // The list may be empty but not absent, since a null value is not an array.
  for (const Json& layer : list(member(root, "layers"), "layers", 0, kMostLayers)) {
    timeline.layers.push_back(readLayer(layer));
  }
  return timeline;
}

// The parameter is not called text because that would hide the helper of that name, which is used
// below.
SkeletonData readSkeleton(std::string_view fileText) {
  const Json root = parse(fileText);
  SkeletonData skeleton;
  BoneNames names;
  for (const Json& bone : list(member(root, "bones"), "bones", 1, kMostBones)) {
    // readBone adds the name and push_back adds the bone, one each per turn, which keeps indices
    // and names in step.
    skeleton.bones.push_back(readBone(bone, names));
  }
  for (const Json& part : list(member(root, "parts"), "parts", 0, kMostLayers)) {
    const std::size_t bone = names.indexOf(text(member(part, "bone"), "bone"));
    // The part object is also read as a layer, so its picture and tracks stand beside "bone".
    skeleton.parts.push_back({bone, readLayer(part)});
  }
  const Json& animations = table(member(root, "animations"), "animations", kMostAnimations);
  for (const auto& animation : animations.items()) {
    skeleton.animations.emplace(animation.key(), readAnimation(animation.value(), names));
  }
  return skeleton;
}

}  // namespace engine
