/*
 * Plays the sound effects and the background music through the engine's audio. An effect is looked
 * up by its id in a constant table that holds its file and how it is played. Effects are dropped
 * here when the sound switch is off, whereas music starts whatever its switch says. Both music
 * methods keep `flag_bgplaying_game` in step with what they do.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "state/Flag.h"

namespace {

// `pitch` comes last so that a row can leave it out and get 1; only Portal sets it.
struct Sound {
  SoundId id;
  const char* file;
  float pan;
  float gain;
  float pitch = 1;
};

// Ids may share a file and differ in gain: BonusLands and SpecialMade both play msc_kingboom.ogg,
// at 0.25 and 0.2. Each id needs one row, as the search stops at the first match.
constexpr auto kSounds = std::to_array<Sound>({
    {SoundId::Button, "msc_button.ogg", 0.4f, 1},
    {SoundId::Crush, "msc_commonboom.ogg", 0.4f, 1},
    {SoundId::King, "msc_king.ogg", 0.4f, 1},
    {SoundId::ChangeFour, "msc_changefour.ogg", 0, 1},
    {SoundId::ChangeFive, "msc_changefive.ogg", 0, 1},
    {SoundId::CreamTop, "msc_cream1.ogg", 0.4f, 0.05f},
    {SoundId::CreamSecond, "msc_cream3.ogg", 0.4f, 0.05f},
    {SoundId::CreamMiddle, "msc_cream3.ogg", 0.4f, 0.05f},
    {SoundId::UpperIce, "msc_iceboom1.ogg", 0.4f, 0.15f},
    {SoundId::LowerIce, "msc_iceboom2.ogg", 0.4f, 0.1f},
    {SoundId::Thunder, "msc_thunder.ogg", 0, 1},
    {SoundId::BombBlast, "msc_bomb_blast.ogg", 0.4f, 0.5f},
    {SoundId::LineBlast, "msc_hengshu.ogg", 0.4f, 0.6f},
    {SoundId::BrickThrow, "msc_brickthrow.ogg", 0, 1},
    {SoundId::FruitArrives, "msc_fruit_arrive.ogg", 0, 1},
    {SoundId::SwapBack, "msc_unswap.ogg", 0, 1},
    {SoundId::Praise, "msc_great.ogg", 0.4f, 0.6f},
    {SoundId::VirusDies, "msc_virus.ogg", 0.4f, 0.2f},
    {SoundId::PanelSlides, "msc_boxmove.ogg", 0.4f, 0.6f},
    {SoundId::Fail, "msc_fail.ogg", 0, 1},
    {SoundId::Win, "msc_win.ogg", 0, 1},
    {SoundId::VirusSpawns, "msc_virus_new.ogg", 0.4f, 0.5f},
    {SoundId::BonusLands, "msc_kingboom.ogg", 0.4f, 0.25f},
    {SoundId::BonusStarts, "msc_movebonus.ogg", 0.4f, 0.5f},
    {SoundId::Portal, "msc_chuansong.ogg", 0.2f, 0.05f, 0.8f},
    {SoundId::SpecialMade, "msc_kingboom.ogg", 0.4f, 0.2f},
    {SoundId::NoMoreMatch, "msc_nomorematch.ogg", 0.4f, 0.2f},
    {SoundId::CrushHeavy, "msc_commonboomX.ogg", 0.4f, 0.6f},
    {SoundId::KingHits, "msc_kingcommon.ogg", 0.4f, 0.6f},
    {SoundId::BoxJumps, "msc_moveable.ogg", 0.4f, 0.6f},
    {SoundId::BoxFliesOff, "msc_lock_throw.ogg", 0.4f, 0.2f},
    {SoundId::LockBreaks, "msc_lockboom.ogg", 0.4f, 0.2f},
    {SoundId::KingStarts, "msc_kingstart.ogg", 0, 1},
    {SoundId::KingPlus, "msc_kingplus.ogg", 0, 1},
    {SoundId::CreamGone, "msc_iceboom2.ogg", 0.4f, 0.05f},
    {SoundId::Gift, "msc_gift.ogg", 0, 1},
});

constexpr float kMusicVolume = 0.3f;

}  // namespace

void Flag::playSound(SoundId id) {
  if (!flag_en_sound) return;
  const auto* sound = std::ranges::find(kSounds, id, &Sound::id);
  // An id without a row stays silent, with no warning.
  if (sound == kSounds.end()) return;
  // The engine takes pitch before pan and gain, unlike the order of the fields in Sound.
  engine::audio().playEffect(sound->file, sound->pitch, sound->pan, sound->gain);
}

void Flag::playMusic(int id) {
  // Comes first because it clears `flag_bgplaying_game`, which is set again below. With any id but
  // `kGameMusic` the call therefore only stops the music.
  stopMusic();
  if (id != kGameMusic) return;
  flag_bgplaying_game = true;
  engine::audio().playMusic("bggame.ogg");
  engine::audio().setMusicVolume(kMusicVolume);
}

void Flag::stopMusic() {
  flag_bgplaying_game = false;
  if (engine::audio().isMusicPlaying()) engine::audio().stopMusic();
}
