#pragma once

#include <deque>
#include <set>
#include <string>

#include "engine/Audio.h"

namespace platform {

/// A silent loudspeaker that remembers what it was asked for.
class HeadlessAudio : public engine::Audio {
 public:
  struct Effect {
    std::string file;
    float pitch;
    float pan;
    float gain;
  };
  enum class MusicState { Stopped, Playing, Paused };

  void preloadEffect(std::string_view file) override { preloaded_.emplace(file); }
  void playEffect(std::string_view file, float pitch, float pan, float gain) override;
  void preloadMusic(std::string_view file) override { preloaded_.emplace(file); }
  void playMusic(std::string_view file) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override { musicState_ = MusicState::Stopped; }
  bool isMusicPlaying() const override { return musicState_ != MusicState::Stopped; }
  void setMusicVolume(float volume) override { musicVolume_ = volume; }

  /// The latest thousand effects, oldest first.
  const std::deque<Effect>& effects() const { return effects_; }
  /// How many of them are `file`.
  int timesPlayed(std::string_view file) const;
  void forgetEffects() { effects_.clear(); }
  /// Effects and music alike.
  const std::set<std::string>& preloaded() const { return preloaded_; }
  /// The file that was started last.
  const std::string& music() const { return music_; }
  MusicState musicState() const { return musicState_; }
  float musicVolume() const { return musicVolume_; }

 private:
  std::deque<Effect> effects_;
  std::set<std::string> preloaded_;
  std::string music_;
  MusicState musicState_ = MusicState::Stopped;
  float musicVolume_ = 1;
};

}  // namespace platform
