/*
 * Decodes an Ogg Vorbis file into 16-bit samples through libvorbisfile. Files are checked once on
 * opening, and each read then continues where the last one ended, until a rewind. The first
 * decoding or seeking error sets damaged_, which is not cleared again, so later reads come back
 * empty.
 */
#include "platform/openal/VorbisFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace platform {

constexpr int kLowestSampleRate = 8'000;
constexpr int kHighestSampleRate = 192'000;

std::unique_ptr<VorbisFile> VorbisFile::open(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  auto decoder = std::make_unique<OggVorbis_File>();
  if (ov_fopen(file.c_str(), decoder.get()) != 0) return nullptr;

  // The new object owns the opened decoder from here, so a file rejected below is closed by the
  // destructor.
  std::unique_ptr<VorbisFile> sound(new VorbisFile(std::move(decoder)));
  // A chained file could change its channels or rate midway, while both are stored only once.
  const bool playable = ov_streams(sound->decoder_.get()) == 1 &&
                        ov_pcm_total(sound->decoder_.get(), -1) > 0 && sound->channels_ <= 2 &&
                        sound->sampleRate_ >= kLowestSampleRate &&
                        sound->sampleRate_ <= kHighestSampleRate;
  return playable ? std::move(sound) : nullptr;
}

VorbisFile::VorbisFile(std::unique_ptr<OggVorbis_File> decoder)
    : decoder_(std::move(decoder)),
      channels_(ov_info(decoder_.get(), -1)->channels),
      sampleRate_(static_cast<int>(ov_info(decoder_.get(), -1)->rate)) {}

VorbisFile::~VorbisFile() { ov_clear(decoder_.get()); }

std::vector<std::int16_t> VorbisFile::read(float seconds) {
  constexpr int kSampleBytes = sizeof(std::int16_t);
  constexpr int kSigned = 1;
  // Whole frames times channels: 0.1 s of stereo at 44,100 Hz makes 4,410 * 2 = 8,820 samples.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * sampleRate_) * channels_);
  std::size_t filled = 0;
  // One ov_read may deliver less than was asked for, and 0 marks the end.
  while (filled < samples.size() && !damaged_) {
    const long bytes =
        ov_read(decoder_.get(), reinterpret_cast<char*>(&samples[filled]),
                static_cast<int>(samples.size() - filled) * kSampleBytes,
                std::endian::native == std::endian::big, kSampleBytes, kSigned, nullptr);
    damaged_ = bytes < 0;
    if (bytes <= 0) break;
    filled += bytes / kSampleBytes;
  }
  samples.resize(damaged_ ? 0 : filled);
  return samples;
}

void VorbisFile::rewind() {
  if (ov_pcm_seek(decoder_.get(), 0) != 0) damaged_ = true;
}

}  // namespace platform
