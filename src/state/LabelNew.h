#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/EngineNames.h"

/// A number made of one sprite per digit, centred on its position; and texts in bitmap fonts.
class LabelNew : public ColorLayer {
 public:
  /// The frame names of the digits 0 to 9.
  using DigitFrames = std::vector<std::string>;

  static LabelNew* create() { return engine::create<LabelNew>(); }

  /// With digits that overlap a little.
  static LabelNew* makeX(Node* parent, Vec2 pos, int number, float scale,
                         const DigitFrames& frames);
  /// `step` is the distance between two digits, in digit widths.
  static LabelNew* makeX2(Node* parent, Vec2 pos, int number, float scale, float step,
                          const DigitFrames& frames);

  static void makeBMF(Node* parent, Vec2 pos, int number, float scale, std::string_view fontFile);
  static void makeBMFSTR(Node* parent, Vec2 pos, const std::string& text, float scale,
                         std::string_view fontFile);

  /// The names that are `prefix`, a digit and ".png".
  static DigitFrames digitFrames(const std::string& prefix);
  /// Fills `box` with the digits of `number`, gives it one `cell` of room for each, and anchors it
  /// at its middle. There is no minus sign: what is below 0 shows as 0.
  static void fillWithDigits(Node* box, int number, const DigitFrames& frames, float step,
                             Size cell);
};
