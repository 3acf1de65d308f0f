#pragma once

#include <string_view>

namespace engine {

/// The loudspeaker. Files are named relative to the assets folder; one that is missing or damaged
/// gives one warning and stays silent.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void preloadEffect(std::string_view file) = 0;
  /// `pan` runs from -1 (left) to 1 (right).
  virtual void playEffect(std::string_view file, float pitch, float pan, float gain) = 0;

  virtual void preloadMusic(std::string_view file) = 0;
  /// From its beginning, looped.
  virtual void playMusic(std::string_view file) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;
  /// Paused music counts as playing.
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
