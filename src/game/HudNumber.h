#pragma once

#include "state/EngineNames.h"

/// A number in the title bar. It follows a value of the shared state, and is redrawn only on
/// request.
class HudNumber : public ColorLayer {
 public:
  void setNumberBMF(int number);
  void update(float seconds) override;

 protected:
  /// `value` and `redrawRequest` are statics.
  HudNumber(const int& value, bool& redrawRequest, float textScale)
      : value_(value), redrawRequest_(redrawRequest), textScale_(textScale) {}

  void show(Node* parent, Vec2 pos, int number);

 private:
  const int& value_;
  bool& redrawRequest_;
  float textScale_;
};

/// The tag of the text inside a number's box.
inline constexpr int kNumberTextTag = 100;
