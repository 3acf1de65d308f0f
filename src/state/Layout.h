#pragma once

#include <string_view>
#include <vector>

#include "state/EngineNames.h"

/// Adds a node to `parent` at a position and a scale, and returns it.
template <class T>
T* addAt(Node* parent, T* node, Vec2 position, float scale = 1, int zOrder = 0) {
  node->setPosition(position);
  node->setScale(scale);
  return parent->addChild(node, zOrder);
}

/// `count` points from left to right, `step` apart and centred on `middle`.
std::vector<Vec2> pointsInRow(Vec2 middle, float step, int count);

/// The size of a picture file, in points.
Size pictureSize(std::string_view file);

/// Adds a picture that is stretched to the window's height.
void addBackground(Node* parent, std::string_view file);
