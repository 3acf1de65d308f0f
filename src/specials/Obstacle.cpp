/*
 * Puts an obstacle's sprite at a cell's centre, scaled to a width of Flag::Len.
 */
#include "specials/Obstacle.h"

Cube* Obstacle::standOn(Node* parent, Vec2 position, std::string_view frame) {
  setFrame(Flag::getFrame(frame));
  setPosition(position);
  parent->addChild(this);
  baseScale = Flag::Len / contentSize().width;
  setScale(baseScale);
  return cube();
}
