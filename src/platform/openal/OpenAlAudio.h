#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/Audio.h"

namespace platform {

class MusicStream;
class VorbisFile;

/// Sound through OpenAL. Without an audio device it warns once and stays silent.
class OpenAlAudio final : public engine::Audio {
 public:
  explicit OpenAlAudio(std::filesystem::path assetsFolder);
  ~OpenAlAudio() override;

  void preloadEffect(std::string_view file) override;
  void playEffect(std::string_view file, float pitch, float pan, float gain) override;

  void preloadMusic(std::string_view file) override;
  void playMusic(std::string_view file) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;

  /// Keeps the music going; to be called in every frame.
  void update();
  /// While suspended, the mixer takes no processor time.
  void setSuspended(bool suspended);

 private:
  /// The name of an OpenAL buffer or source; 0 is none.
  using Name = unsigned int;

  bool openDevice();
  Name effectBuffer(std::string_view file);
  VorbisFile* musicFile(std::string_view file);
  /// A source that is idle, or else the one that has played longest.
  Name takeVoice();
  void warnOfUnplayable(std::string_view file) const;

  std::filesystem::path assetsFolder_;
  /// Null without an audio device.
  std::unique_ptr<MusicStream> music_;
  std::string currentMusic_;
  /// In the order in which they were last started.
  std::deque<Name> voices_;
  // Both remember a file that cannot be played, as 0 or null.
  std::map<std::string, Name, std::less<>> effects_;
  std::map<std::string, std::unique_ptr<VorbisFile>, std::less<>> musicFiles_;
};

}  // namespace platform
