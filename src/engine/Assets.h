#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Frame.h"

namespace engine {

class Display;
struct Font;
struct ParticleData;
struct SkeletonData;
struct TimelineData;

/// Reads each file of the assets folder once and keeps it. A missing or damaged file gives one
/// warning that names it, and then something harmless in its place.
class Assets {
 public:
  Assets(std::filesystem::path folder, Display& display);
  ~Assets();

  /// A whole picture file; a blank frame when it cannot be read.
  const Frame& picture(std::string_view file);
  /// Reads the picture on another thread. `done` is called in a later step, on the main thread,
  /// whether or not it could be read.
  void loadPictureAsync(std::string_view file, std::function<void(const Frame&)> done);

  void loadSheet(std::string_view file);
  /// A frame of the loaded sheets, or null without a warning.
  const Frame* findFrame(std::string_view name) const;
  /// Records that no loaded sheet has the frame. True only the first time for each name, whoever
  /// asked for it, so that a missing frame is warned of once.
  bool noteMissingFrame(std::string_view name);

  /// A whole text file, or null without a warning.
  const std::string* text(std::string_view file);
  /// The length of a file of the folder in bytes, or none when it is missing; a text that is longer
  /// than `AssetFolder::kLongestText` is not read.
  std::optional<std::uintmax_t> length(std::string_view file) const;
  /// Puts `text` in the file's place from now on; for tools that try levels out.
  void overrideText(std::string_view file, std::string text);

  // For the engine's own nodes.

  const Font& font(std::string_view file);
  const TimelineData& timeline(std::string_view file);
  const ParticleData& particles(std::string_view file);
  const SkeletonData& skeleton(std::string_view file, std::string_view atlasFile);

  /// Calls back for the pictures that the other threads have read by now.
  void deliverPictures();
  /// Blocks until they have read them all, so that a run does not depend on their speed.
  void waitForPictures();

 private:
  struct Caches;
  std::unique_ptr<Caches> caches_;
};

}  // namespace engine
