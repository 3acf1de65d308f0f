#pragma once

// The bitmap fonts, by what they are used for.

inline constexpr const char* kHeadingFont = "number/num0.fnt";
inline constexpr const char* kScoreFont = "number/num1.fnt";
inline constexpr const char* kGoalFont = "number/num2.fnt";
inline constexpr const char* kLevelIconFont = "number/num3.fnt";
