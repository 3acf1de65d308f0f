/*
 * Streams a Vorbis file through one OpenAL source by cycling twelve buffers of a tenth of a second
 * through its queue. Neither play() nor resume() starts any sound; refill(), which has to be
 * called regularly, decodes, queues and starts the source.
 */
#include "platform/openal/MusicStream.h"

#include "platform/openal/VorbisFile.h"

namespace platform {
namespace {

constexpr float kSecondsPerBuffer = 0.1f;

ALint property(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

MusicStream::MusicStream() {
  alGenSources(1, &source_);
  alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

MusicStream::~MusicStream() {
  // The source goes first, because OpenAL does not delete a buffer that is still attached to one.
  alDeleteSources(1, &source_);
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void MusicStream::play(VorbisFile& file) {
  stop();
  file_ = &file;
  file.rewind();
}

void MusicStream::pause() {
  paused_ = true;
  alSourcePause(source_);
}

void MusicStream::resume() { paused_ = false; }

void MusicStream::stop() {
  alSourceStop(source_);
  // Empties the whole queue, which OpenAL allows only once the source no longer plays. The next
  // refill() then finds nothing queued and fills all the buffers.
  alSourcei(source_, AL_BUFFER, AL_NONE);
  file_ = nullptr;
  paused_ = false;
}

void MusicStream::setVolume(float volume) { alSourcef(source_, AL_GAIN, volume); }

bool MusicStream::refill() {
  if (!file_ || paused_) return true;
  bool sound = true;
  if (property(source_, AL_BUFFERS_QUEUED) == 0) {
    for (const ALuint buffer : buffers_) sound = sound && enqueue(buffer);
  } else {
    for (ALint played = property(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      sound = sound && enqueue(buffer);
    }
  }
  if (!sound) {
    stop();
  } else if (property(source_, AL_SOURCE_STATE) != AL_PLAYING) {
    // It has just been started or resumed, or it ran dry while the game stalled.
    alSourcePlay(source_);
  }
  return sound;
}

bool MusicStream::enqueue(ALuint buffer) {
  std::vector<std::int16_t> samples = file_->read(kSecondsPerBuffer);
  // An empty read is taken for the end of the file, so the music starts over; a second one means
  // that nothing can be decoded.
  if (samples.empty()) {
    file_->rewind();
    samples = file_->read(kSecondsPerBuffer);
  }
  if (samples.empty()) return false;
  alBufferData(buffer, file_->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
               file_->sampleRate());
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

}  // namespace platform
