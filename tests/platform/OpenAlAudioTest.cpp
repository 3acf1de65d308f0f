/*
 * Plays short Vorbis tones through OpenAlAudio into a sound file in place of loudspeakers, then
 * measures what was written. encodeTone makes the tones, and the fixture's constructor writes them
 * and OpenAL's configuration to the shared folder, which must happen before the first OpenAlAudio
 * is made. record runs a test's actions on a fresh OpenAlAudio, destroys it and passes the file to
 * analyse, while listen decides how much sound is recorded. Warnings from the log are gathered in
 * the fixture for tests to check.
 */
#include <gmock/gmock.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <string_view>
#include <thread>

#include "engine/Log.h"
#include "platform/openal/OpenAlAudio.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRate = 44'100;
constexpr double kToneHertz = 440;
constexpr double kToneSeconds = 0.25;

/// An Ogg Vorbis file of a steady tone.
std::string encodeTone(int channels) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, channels, kRate, 0.5f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state encoder;
  vorbis_analysis_init(&encoder, &info);
  vorbis_block block;
  vorbis_block_init(&encoder, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::string file;
  const auto flush = [&] {
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
      file.append(page.header, page.header + page.header_len);
      file.append(page.body, page.body + page.body_len);
    }
  };
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  // The three headers go in first and are flushed by themselves, because Vorbis in Ogg starts its
  // audio on a new page.
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  flush();

  constexpr int kFrames = kRate * kToneSeconds;
  float** samples = vorbis_analysis_buffer(&encoder, kFrames);
  // i counts samples as if the channels were interleaved, while the encoder wants one array a
  // channel: with two channels, i = 5 goes to channel 1, frame 2. The peak is 0.5, which the
  // volume test relies on.
  for (int i = 0; i < kFrames * channels; ++i) {
    samples[i % channels][i / channels] =
        0.5 * std::sin(2 * std::numbers::pi * kToneHertz * (i / channels) / kRate);
  }
  vorbis_analysis_wrote(&encoder, kFrames);
  // Writing no frames marks the end of the sound, so that the blocks still held in the encoder
  // come out below.
  vorbis_analysis_wrote(&encoder, 0);
  for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
    vorbis_analysis(&block, &packet);
    ogg_stream_packetin(&stream, &packet);
  }
  flush();

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return file;
}

/// What came out of the loudspeakers, less the silence before and after it.
struct Heard {
  double seconds = 0;
  double hertz = 0;
  double left = 0;
  double right = 0;
};

// Reads stereo float frames, the format set in the configuration. Peaks are taken from the
// positive half of the wave, and the pitch is the number of upward swings divided by the time
// between the first and last loud frame. If no frame is loud, seconds is 0 and hertz is 0 / 0, so
// just the peaks mean anything.
Heard analyse(const std::string& wave) {
  struct Frame {
    float left;
    float right;
  };
  // The samples follow the "data" mark and its length; a recording of nothing may have neither.
  const std::size_t mark = wave.find("data");
  const std::string_view samples =
      mark == std::string::npos ? ""
                                : std::string_view(wave).substr(std::min(mark + 8, wave.size()));
  Heard heard;
  std::vector<Frame> frames(samples.size() / sizeof(Frame));
  if (frames.empty()) return heard;
  std::memcpy(frames.data(), samples.data(), frames.size() * sizeof(Frame));

  int first = -1;
  int last = -1;
  int cycles = 0;
  bool high = false;
  for (int i = 0; i < std::ssize(frames); ++i) {
    heard.left = std::max<double>(heard.left, frames[i].left);
    heard.right = std::max<double>(heard.right, frames[i].right);
    const float sum = frames[i].left + frames[i].right;
    // Quiet frames are skipped without touching high, so a wobble around zero inside the tone is
    // not counted as another cycle. 440 Hz for a quarter of a second gives about 110 cycles.
    if (std::abs(sum) < 0.03f) continue;
    if (first < 0) first = i;
    last = i;
    cycles += sum > 0 && !high;
    high = sum > 0;
  }
  heard.seconds = static_cast<double>(last - first) / kRate;
  heard.hertz = cycles / heard.seconds;
  return heard;
}

/// OpenAL reads its configuration once in a process, so all tests record to the same place.
const ScratchFolder& studio() {
  static const ScratchFolder scratch;
  return scratch;
}

class OpenAlAudioTest : public testing::Test {
 protected:
  OpenAlAudioTest() {
    const std::string configuration =
        "drivers=wave\nchannels=stereo\nsample-type=float32\nfrequency=" + std::to_string(kRate) +
        "\n[wave]\nfile=" + (studio() / "out.wav").string() + "\n";
    setenv("ALSOFT_CONF", studio().write("openal.conf", configuration).c_str(), 1);
    // This variable would take precedence over the drivers line in the configuration.
    unsetenv("ALSOFT_DRIVERS");
    studio().write("mono.ogg", encodeTone(1));
    studio().write("stereo.ogg", encodeTone(2));
    // The sink uses this fixture, so the destructor configures the log again while warnings still
    // exists.
    engine::configureLog(engine::LogLevel::Warning,
                         [this](auto, std::string_view line) { warnings.emplace_back(line); });
  }
  ~OpenAlAudioTest() override { engine::configureLog(engine::LogLevel::Warning); }

  /// Goes by how much has been written rather than by the clock, so a busy machine changes nothing.
  static void listen(OpenAlAudio& audio, double seconds) {
    const auto written = [] { return std::filesystem::file_size(studio() / "out.wav"); };
    audio.update();
    // In bytes: half a second is 0.5 * 44,100 frames * 2 channels * 4 bytes = 176,400. The count
    // starts from what is already in the file.
    const double enough = written() + seconds * kRate * 2 * sizeof(float);
    for (; written() < enough; audio.update()) std::this_thread::sleep_for(5ms);
  }

  static Heard record(const std::function<void(OpenAlAudio&)>& perform) {
    {
      OpenAlAudio audio(studio().path());
      perform(audio);
    }
    return analyse(contentsOf(studio() / "out.wav"));
  }

  static Heard effect(const char* file, float pitch, float pan, float gain) {
    return record([&](OpenAlAudio& audio) {
      audio.playEffect(file, pitch, pan, gain);
      listen(audio, 2 * kToneSeconds);
    });
  }

  std::vector<std::string> warnings;
};

TEST_F(OpenAlAudioTest, PlaysEffectsWithTheirPitchPanAndGain) {
  const Heard plain = effect("mono.ogg", 1, 0, 1);
  EXPECT_NEAR(plain.hertz, kToneHertz, 15);
  EXPECT_NEAR(plain.left / plain.right, 1, 0.01);

  EXPECT_NEAR(effect("mono.ogg", 1.5f, 0, 1).hertz, 1.5 * kToneHertz, 20);
  EXPECT_NEAR(effect("mono.ogg", 1, 0, 0.3f).left / plain.left, 0.3, 0.02);
  const Heard toTheRight = effect("mono.ogg", 1, 0.4f, 1);
  EXPECT_GT(toTheRight.right, 1.3 * toTheRight.left);
  const Heard toTheLeft = effect("stereo.ogg", 1, -1, 1);
  EXPECT_GT(toTheLeft.left, 5 * toTheLeft.right);
  EXPECT_NEAR(toTheLeft.hertz, kToneHertz, 15);
}

TEST_F(OpenAlAudioTest, LoopsMusicAtItsVolumeUntilPaused) {
  // The tone lasts 0.25 seconds, so more than 1.8 seconds of it can only come from looping. The
  // volume is set before the pause and must outlast it.
  const Heard looped = record([](OpenAlAudio& audio) {
    audio.playMusic("stereo.ogg");
    audio.setMusicVolume(0.3f);
    audio.pauseMusic();
    audio.resumeMusic();
    listen(audio, 2);
  });
  EXPECT_GT(looped.seconds, 1.8);
  EXPECT_NEAR(looped.left, 0.5 * 0.3, 0.04);

  const Heard paused = record([](OpenAlAudio& audio) {
    audio.playMusic("stereo.ogg");
    audio.pauseMusic();
    listen(audio, 0.2);
    // Paused music still counts as playing; stopping it ends that.
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
  });
  EXPECT_LT(paused.left, 0.001);
}

TEST_F(OpenAlAudioTest, PlaysEveryShippedSound) {
  OpenAlAudio audio(ZEMBROVALIA_ASSETS);
  for (const auto& entry : std::filesystem::directory_iterator(ZEMBROVALIA_ASSETS)) {
    const std::string name = entry.path().filename();
    if (name.starts_with("msc_")) audio.playEffect(name, 1, 0, 1);
  }
  audio.playMusic("bggame.ogg");
  listen(audio, 0.1);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(OpenAlAudioTest, WarnsOnceOfEachUnplayableFile) {
  studio().write("text.ogg", "not a sound");
  const std::string whole = encodeTone(1);
  // The headers at the start stay whole, and the damage lies in the last 50 bytes.
  studio().write("cut.ogg", whole.substr(0, whole.size() - 50));
  record([](OpenAlAudio& audio) {
    // Six failed attempts in two rounds may add just three warnings, one a file.
    for (int round = 0; round < 2; ++round) {
      audio.playEffect("missing.ogg", 1, 0, 1);
      audio.playEffect("text.ogg", 1, 0, 1);
      audio.playMusic("cut.ogg");
      audio.update();
      EXPECT_FALSE(audio.isMusicPlaying());
    }
  });
  EXPECT_THAT(warnings,
              ElementsAre(HasSubstr("missing.ogg"), HasSubstr("text.ogg"), HasSubstr("cut.ogg")));
}

}  // namespace
}  // namespace platform
