/*
 * Helpers that place rows of points and backgrounds.
 */
#include "state/Layout.h"

#include "engine/Engine.h"
#include "state/Flag.h"

// Four points 10 apart lie at -15, -5, 5 and 15 from `middle`; a count of 0 gives none.
std::vector<Vec2> pointsInRow(Vec2 middle, float step, int count) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i)
    points.push_back(middle + Vec2{step * (i - (count - 1) / 2.f), 0});
  return points;
}

Size pictureSize(std::string_view file) { return engine::assets().picture(file).size(); }

void addBackground(Node* parent, std::string_view file) {
  addAt(parent, Flag::getSpriteByTex(file), Flag::windowPoint(0.5f, 0.5f))
      ->setScaleY(Flag::SCALE_Y);
}
