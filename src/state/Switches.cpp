/*
 * Each switch saves its setting before it asks for any sound; turning sound off makes no click.
 */
#include "state/Switches.h"

#include "state/DataLevel.h"
#include "state/Flag.h"

void switchMusic(bool on) {
  DataLevel::setEnMusic(on);
  if (on) {
    Flag::playMusic(kGameMusic);
  } else {
    Flag::stopMusic();
  }
  Flag::playSound(SoundId::Button);
}

void switchSound(bool on) {
  DataLevel::setEnSound(on);
  if (on) Flag::playSound(SoundId::Button);
}
