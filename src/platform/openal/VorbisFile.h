#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace platform {

/// An Ogg Vorbis file of one or two channels, decoded a piece at a time.
class VorbisFile {
 public:
  /// Null for a missing, damaged or empty file.
  static std::unique_ptr<VorbisFile> open(const std::filesystem::path& file);
  ~VorbisFile();

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }

  /// The next `seconds` of interleaved samples; fewer at the end, and none once it proves damaged.
  std::vector<std::int16_t> read(float seconds);
  void rewind();

 private:
  explicit VorbisFile(std::unique_ptr<OggVorbis_File> decoder);

  std::unique_ptr<OggVorbis_File> decoder_;
  int channels_;
  int sampleRate_;
  bool damaged_ = false;
};

}  // namespace platform
