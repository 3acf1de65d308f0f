#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

/// A point or an offset, in points; y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }

  /// Turned clockwise about the origin, like a node's rotation.
  Vec2 rotated(float degrees) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {x * cosine + y * sine, y * cosine - x * sine};
  }
};

struct Size {
  float width = 0;
  float height = 0;

  /// The point at these fractions of the width and the height.
  constexpr Vec2 at(float fractionX, float fractionY) const {
    return {width * fractionX, height * fractionY};
  }
  constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  /// The smallest upright one that holds the points.
  static Rect around(const std::array<Vec2, 4>& points);

  /// The edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
           point.y <= origin.y + size.height;
  }
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;
};

/// Maps one space into another: where its axes and its origin end up.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales and then rotates about `pivot`, and puts the pivot at `position`.
  static Transform placing(Vec2 position, Vec2 scale, float degrees, Vec2 pivot);

  constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  /// Where the bottom left, bottom right, top right and top left corner end up.
  std::array<Vec2, 4> corners(const Rect& rect) const;
  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const;
  /// A transform that has collapsed to nothing maps everything far away.
  Transform inverse() const;
};

}  // namespace engine
