/*
 * Builds, combines and inverts the transforms that place nodes and pictures, and finds the corners
 * and bounds of placed rectangles.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Transform Transform::placing(Vec2 position, Vec2 scale, float degrees, Vec2 pivot) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.rotated(degrees);
  const Vec2 xAxis = right * scale.x;
  // The y axis is `right` turned a quarter anticlockwise: at 90 degrees `right` is (0, -1) and
  // this gives (1, 0) before scaling.
  const Vec2 yAxis = Vec2{-right.y, right.x} * scale.y;
  // Chosen so that `apply(pivot)` gives `position`.
  return {xAxis, yAxis, position - xAxis * pivot.x - yAxis * pivot.y};
}

Transform Transform::operator*(const Transform& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
          xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, apply(inner.origin)};
}

Transform Transform::inverse() const {
  constexpr float kCollapsedArea = 1e-12f;
  constexpr float kFarAway = -1e9f;
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // A scale of 0 leaves no area to divide by. Every point then maps to the same far one, so hit
  // tests on the node fail.
  if (std::abs(area) < kCollapsedArea) return {{}, {}, {kFarAway, kFarAway}};
  const Vec2 x = Vec2{yAxis.y, -xAxis.y} / area;
  const Vec2 y = Vec2{-yAxis.x, xAxis.x} / area;
  return {x, y, -(x * origin.x + y * origin.y)};
}

std::array<Vec2, 4> Transform::corners(const Rect& rect) const {
  const Vec2 first = apply(rect.origin);
  const Vec2 across = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  return {first, first + across, first + across + up, first + up};
}

Rect Rect::around(const std::array<Vec2, 4>& points) {
  const auto [left, right] = std::minmax({points[0].x, points[1].x, points[2].x, points[3].x});
  const auto [bottom, top] = std::minmax({points[0].y, points[1].y, points[2].y, points[3].y});
  return {{left, bottom}, {right - left, top - bottom}};
}

}  // namespace engine
