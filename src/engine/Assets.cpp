/*
 * Turns asset files into ready objects on first request and keeps them in maps keyed by name. On a
 * miss, a getter parses the file's text, links the result to its pictures and stores it, even when
 * it is empty because the read failed. Timelines and particles point into one shared map of
 * frames, which `loadSheet` fills in place, so a sheet may load before or after them. Stored
 * results are not parsed again, so `overrideText` has to come before the first request that parses
 * the file.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/PictureCache.h"
#include "engine/formats/Animations.h"
#include "engine/formats/FormatError.h"
#include "engine/formats/ParticleData.h"
#include "engine/formats/Sheet.h"

namespace engine {
namespace {

// Lets the maps be searched with a `string_view`, so that a hit builds no string.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

/// Its values never move, so nodes may point to them.
template <class T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

/// The value for `name`, which `make(name)` supplies the first time.
template <class T, class Make>
T& cached(ByName<T>& cache, std::string_view name, Make make) {
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  const std::string key(name);
  // `make` runs before the insertion, so an exception from it leaves no entry and the next request
  // tries again.
  return cache.emplace(key, make(key)).first->second;
}

}  // namespace

struct Assets::Caches {
  /// A frame's name may be used before a sheet brings it; the frame is blank until then.
  struct FrameSlot {
    Frame frame = Frame::blank();
    // False for a slot that only `frameFor` or `noteMissingFrame` made; `findFrame` treats it as
    // absent.
    bool loaded = false;
  };

  Caches(std::filesystem::path root, Display& display)
      : folder(std::move(root)), pictures(folder, display) {}

  /// What `reader` makes of the file, or else an empty value and a warning.
  template <class T>
  T read(const std::string& file, T (*reader)(std::string_view)) const {
    // An override, or a text kept by `Assets::text`, comes before the folder. A name kept there as
    // missing leads to the warning below.
    const auto known = texts.find(file);
    const auto text = known != texts.end() ? known->second : folder.readText(file);
    try {
      // `text` ends with this call, so what the reader returns must own its strings.
      if (text) return reader(*text);
      logWarning("%s: the file is missing or cannot be read", file.c_str());
    } catch (const FormatError& error) {
      logWarning("%s: the file is damaged (%s)", file.c_str(), error.what());
    }
    return {};
  }

  /// Frames that cannot have it keep their names and sizes, and draw nothing.
  void giveTexture(Sheet& sheet, const std::string& file) {
    if (sheet.frames.empty()) return;
    const Frame& image = pictures.get(sheet.image);
    if (!image.texture) return;
    bool allFit = true;
    for (Frame& frame : sheet.frames) {
      // Tests the corner farthest from the frame's origin. In an image with pixels from 0 to 256,
      // a frame at x 200 fits with width 56, since edges count as inside, but not with width 64,
      // which ends at 264.
      const bool fits = image.pixels.contains(frame.pixels.origin + frame.pixels.size.at(1, 1));
      if (fits) frame.texture = image.texture;
      allFit &= fits;
    }
    if (!allFit) logWarning("%s: frames lie outside %s", file.c_str(), sheet.image.c_str());
  }

  const Sheet& sheet(std::string_view file) {
    return cached(sheets, file, [this](const std::string& name) {
      Sheet fresh = read(name, readSheet);
      giveTexture(fresh, name);
      return fresh;
    });
  }

  const Frame& frameFor(const std::string& file, const std::string& frameName) {
    // Adds a blank slot only for a new name, so a missing frame is warned of once, even across
    // files. The reference stays valid while the map grows.
    const auto [slot, isNew] = frames.try_emplace(frameName);
    if (isNew) logWarning("%s: no loaded sheet has the frame %s", file.c_str(), frameName.c_str());
    return slot->second.frame;
  }

  AssetFolder folder;
  PictureCache pictures;
  ByName<std::optional<std::string>> texts;
  ByName<Sheet> sheets;
  ByName<FrameSlot> frames;
  ByName<Font> fonts;
  ByName<TimelineData> timelines;
  ByName<ParticleData> particles;
  ByName<SkeletonData> skeletons;
};

Assets::Assets(std::filesystem::path folder, Display& display)
    : caches_(std::make_unique<Caches>(std::move(folder), display)) {}

Assets::~Assets() = default;

const Frame& Assets::picture(std::string_view file) { return caches_->pictures.get(file); }

void Assets::loadPictureAsync(std::string_view file, std::function<void(const Frame&)> done) {
  caches_->pictures.request(file, std::move(done));
}

void Assets::deliverPictures() { caches_->pictures.deliver(); }

void Assets::waitForPictures() { caches_->pictures.wait(); }

void Assets::loadSheet(std::string_view file) {
  for (const Frame& frame : caches_->sheet(file).frames) {
    Caches::FrameSlot& slot = caches_->frames[frame.name];
    // Assigns in place, so pointers handed out earlier now show the real frame. When two sheets
    // share a frame name, the one loaded first keeps it.
    if (!slot.loaded) slot = {frame, true};
  }
}

const Frame* Assets::findFrame(std::string_view name) const {
  const auto found = caches_->frames.find(name);
  return found != caches_->frames.end() && found->second.loaded ? &found->second.frame : nullptr;
}

bool Assets::noteMissingFrame(std::string_view name) {
  return caches_->frames.try_emplace(std::string(name)).second;
}

const std::string* Assets::text(std::string_view file) {
  // A missing file is kept as an empty optional, so the folder is not asked again.
  const auto& text = cached(caches_->texts, file, [this](const std::string& name) {
    return caches_->folder.readText(name);
  });
  return text ? &*text : nullptr;
}

std::optional<std::uintmax_t> Assets::length(std::string_view file) const {
  return caches_->folder.length(file);
}

void Assets::overrideText(std::string_view file, std::string text) {
  caches_->texts[std::string(file)] = std::move(text);
}

const Font& Assets::font(std::string_view file) {
  return cached(caches_->fonts, file, [this](const std::string& name) {
    Font font = caches_->read(name, readFont);
    // Glyph frames stay within the font and do not enter the map that `findFrame` searches.
    caches_->giveTexture(font.glyphs, name);
    return font;
  });
}

const TimelineData& Assets::timeline(std::string_view file) {
  return cached(caches_->timelines, file, [this](const std::string& name) {
    TimelineData timeline = caches_->read(name, readTimeline);
    for (AnimatedLayer& layer : timeline.layers) {
      layer.picture = &caches_->frameFor(name, layer.pictureName);
    }
    return timeline;
  });
}

const ParticleData& Assets::particles(std::string_view file) {
  return cached(caches_->particles, file, [this](const std::string& name) {
    ParticleData data = caches_->read(name, readParticles);
    if (data.pictureName.empty()) return data;
    data.picture = data.pictureIsFrame ? &caches_->frameFor(name, data.pictureName)
                                       : &picture(data.pictureName);
    return data;
  });
}

const SkeletonData& Assets::skeleton(std::string_view file, std::string_view atlasFile) {
  // The key is `file` alone, so `atlasFile` counts only on the call that first reads the skeleton.
  return cached(caches_->skeletons, file, [&](const std::string& name) {
    SkeletonData skeleton = caches_->read(name, readSkeleton);
    if (skeleton.parts.empty()) return skeleton;
    const std::vector<Frame>& atlas = caches_->sheet(atlasFile).frames;
    bool complete = true;
    for (SkeletonData::Part& part : skeleton.parts) {
      const auto frame = std::find_if(atlas.begin(), atlas.end(), [&](const Frame& each) {
        return each.name == part.layer.pictureName;
      });
      // Points into the cached sheet, whose frames do not change once it is stored.
      if (frame != atlas.end()) part.layer.picture = &*frame;
      complete &= frame != atlas.end();
    }
    // An empty atlas has had its warning.
    if (!complete && !atlas.empty()) logWarning("%s: its atlas lacks frames", name.c_str());
    return skeleton;
  });
}

}  // namespace engine
