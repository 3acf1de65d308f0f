#pragma once

#include <cmath>

#include "state/Flag.h"
#include "state/LabelNew.h"

/// A number of the level screen that is made of closely set digit sprites.
class DigitBox : public ColorLayer {
 protected:
  void setDigits(int number, const LabelNew::DigitFrames& frames) {
    const Size digit = Flag::getFrame(frames.front()).size();
    LabelNew::fillWithDigits(this, number, frames, kStep,
                             {std::trunc(digit.width), std::trunc(digit.height)});
  }

 private:
  static constexpr float kStep = 0.81f;
};
