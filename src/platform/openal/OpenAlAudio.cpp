/*
 * Plays effects from decoded buffers on a pool of 32 sources, and music through a stream that
 * update() keeps fed. Buffers and opened files are cached by name at first use, so preloading
 * merely moves that work forward. The constructor makes one OpenAL context current for all of it.
 * A null music_ means that no device was opened, and the public methods then leave OpenAL alone.
 */
#include "platform/openal/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Log.h"
#include "platform/openal/MusicStream.h"
#include "platform/openal/VorbisFile.h"
#include "platform/posix/MutedStandardError.h"

namespace platform {
namespace {

constexpr std::size_t kVoices = 32;
// Effects are held in memory whole, so whatever lies beyond this length is cut off.
constexpr float kLongestEffectSeconds = 10;

ALCdevice* currentDevice() { return alcGetContextsDevice(alcGetCurrentContext()); }

/// In one channel, because OpenAL pans nothing else.
ALuint loadEffect(const std::filesystem::path& file) {
  const std::unique_ptr<VorbisFile> sound = VorbisFile::open(file);
  if (!sound) return AL_NONE;
  std::vector<std::int16_t> samples = sound->read(kLongestEffectSeconds);
  if (samples.empty()) return AL_NONE;
  if (sound->channels() == 2) {
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
      // Left and right are averaged in place, since the write index i never passes the read index
      // 2i. The sum is an int, so 30000 and 32000 give 31000 without overflowing.
      samples[i] = static_cast<std::int16_t>((samples[2 * i] + samples[2 * i + 1]) / 2);
    }
    samples.resize(samples.size() / 2);
  }
  ALuint buffer = AL_NONE;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(samples[0])), sound->sampleRate());
  return buffer;
}

bool isIdle(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // A source that has never played is in the initial state, not the stopped one, so anything but
  // playing counts as idle.
  return state != AL_PLAYING;
}

}  // namespace

OpenAlAudio::OpenAlAudio(std::filesystem::path assetsFolder)
    : assetsFolder_(std::move(assetsFolder)) {
  if (!openDevice()) {
    engine::logWarning("no audio device; the game will be silent");
    return;
  }
  music_ = std::make_unique<MusicStream>();
  voices_.resize(kVoices);
  for (Name& voice : voices_) alGenSources(1, &voice);
}

OpenAlAudio::~OpenAlAudio() {
  if (!music_) return;
  // The sources have to go before the buffers they hold, and both before the context. The device
  // is found through the current context, so it is looked up before that is released.
  music_.reset();
  for (const Name voice : voices_) alDeleteSources(1, &voice);
  for (const auto& [file, buffer] : effects_) alDeleteBuffers(1, &buffer);
  ALCdevice* device = currentDevice();
  ALCcontext* context = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

bool OpenAlAudio::openDevice() {
  const MutedStandardError muted;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return false;
  // Plain left and right, also on headphones.
  constexpr std::array<ALCint, 3> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
  ALCcontext* context = alcCreateContext(device, kAttributes.data());
  if (!context) {
    alcCloseDevice(device);
    return false;
  }
  return alcMakeContextCurrent(context) == ALC_TRUE;
}

void OpenAlAudio::preloadEffect(std::string_view file) { effectBuffer(file); }

void OpenAlAudio::playEffect(std::string_view file, float pitch, float pan, float gain) {
  const Name buffer = effectBuffer(file);
  if (buffer == AL_NONE) return;
  const Name voice = takeVoice();
  // A voice taken while still playing must be stopped, because OpenAL refuses a new buffer on a
  // playing source.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice, AL_PITCH, pitch);
  alSourcef(voice, AL_GAIN, gain);
  // On a half circle in front of the listener, so that the distance takes nothing from the gain.
  pan = std::clamp(pan, -1.0f, 1.0f);
  // A pan of 0.6 gives the position (0.6, 0, -0.8), at distance 1. Without the clamp the root
  // could get a negative operand.
  alSource3f(voice, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  alSourcePlay(voice);
}

OpenAlAudio::Name OpenAlAudio::effectBuffer(std::string_view file) {
  if (!music_) return AL_NONE;
  if (const auto known = effects_.find(file); known != effects_.end()) return known->second;
  const Name buffer = loadEffect(assetsFolder_ / file);
  if (buffer == AL_NONE) warnOfUnplayable(file);
  effects_.emplace(file, buffer);
  return buffer;
}

OpenAlAudio::Name OpenAlAudio::takeVoice() {
  auto chosen = std::ranges::find_if(voices_, isIdle);
  if (chosen == voices_.end()) chosen = voices_.begin();
  // Moves the chosen voice to the back and keeps the others in order: with the second of four
  // idle, 1 2 3 4 becomes 1 3 4 2. The front is therefore the voice started longest ago, which is
  // taken when none is idle.
  std::rotate(chosen, chosen + 1, voices_.end());
  return voices_.back();
}

void OpenAlAudio::preloadMusic(std::string_view file) { musicFile(file); }

void OpenAlAudio::playMusic(std::string_view file) {
  stopMusic();
  VorbisFile* sound = musicFile(file);
  if (!sound) return;
  currentMusic_ = file;
  music_->play(*sound);
}

VorbisFile* OpenAlAudio::musicFile(std::string_view file) {
  if (!music_) return nullptr;
  // A new entry starts as null, the same as a remembered failure, so only isNew tells whether the
  // file has been tried.
  const auto [entry, isNew] = musicFiles_.try_emplace(std::string(file));
  if (isNew) {
    entry->second = VorbisFile::open(assetsFolder_ / file);
    if (!entry->second) warnOfUnplayable(file);
  }
  return entry->second.get();
}

void OpenAlAudio::pauseMusic() {
  if (music_) music_->pause();
}

void OpenAlAudio::resumeMusic() {
  if (music_) music_->resume();
}

void OpenAlAudio::stopMusic() {
  if (music_) music_->stop();
}

bool OpenAlAudio::isMusicPlaying() const { return music_ && music_->isPlaying(); }

void OpenAlAudio::setMusicVolume(float volume) {
  if (music_) music_->setVolume(volume);
}

void OpenAlAudio::update() {
  if (!music_ || music_->refill()) return;
  warnOfUnplayable(currentMusic_);
  // The decoder can be destroyed here because refill() has already stopped the stream and dropped
  // its pointer. The null left behind keeps the file from being opened again.
  musicFiles_[currentMusic_] = nullptr;
}

void OpenAlAudio::setSuspended(bool suspended) {
  if (!music_) return;
  if (suspended) {
    // Pauses the whole device rather than single sources, so effects and music go on from where
    // they were.
    alcDevicePauseSOFT(currentDevice());
  } else {
    alcDeviceResumeSOFT(currentDevice());
  }
}

void OpenAlAudio::warnOfUnplayable(std::string_view file) const {
  engine::logWarning("the sound %s is missing or damaged", (assetsFolder_ / file).c_str());
}

}  // namespace platform
