#pragma once

#include <AL/al.h>

#include <array>

namespace platform {

class VorbisFile;

/// Loops one file, decoding only a second or so ahead. Needs a current OpenAL context.
class MusicStream {
 public:
  MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;
  ~MusicStream();

  /// `file` must live until the music is stopped.
  void play(VorbisFile& file);
  void pause();
  void resume();
  void stop();
  bool isPlaying() const { return file_ != nullptr; }
  void setVolume(float volume);

  /// Replaces what has been played. False, with the music stopped, when the file is damaged.
  bool refill();

 private:
  bool enqueue(ALuint buffer);

  ALuint source_ = 0;
  std::array<ALuint, 12> buffers_{};
  VorbisFile* file_ = nullptr;
  bool paused_ = false;
};

}  // namespace platform
