/*
 * Stands in for the sound device by recording requests: effects go into a bounded queue, and music
 * is a file name with a state.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kEffectsRemembered = 1000;

}  // namespace

void HeadlessAudio::playEffect(std::string_view file, float pitch, float pan, float gain) {
  if (effects_.size() == kEffectsRemembered) effects_.pop_front();
  effects_.push_back({std::string(file), pitch, pan, gain});
}

void HeadlessAudio::playMusic(std::string_view file) {
  music_ = file;
  musicState_ = MusicState::Playing;
}

void HeadlessAudio::pauseMusic() {
  // Paused music also counts as playing here, so only stopped music is left alone.
  if (isMusicPlaying()) musicState_ = MusicState::Paused;
}

void HeadlessAudio::resumeMusic() {
  // Music that was stopped stays stopped; it takes playMusic to start it again.
  if (isMusicPlaying()) musicState_ = MusicState::Playing;
}

// Counts only the effects still remembered, so the answer never exceeds a thousand.
int HeadlessAudio::timesPlayed(std::string_view file) const {
  return static_cast<int>(std::count_if(effects_.begin(), effects_.end(),
                                        [&](const Effect& effect) { return effect.file == file; }));
}

}  // namespace platform
