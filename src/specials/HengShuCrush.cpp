#include "specials/HengShuCrush.h"

#include "specials/Boom.h"

void HengShuCrush::make(Node* parent, Candy* line) {
  HengShuCrush* blast = create();
  blast->start(parent, line, getCrushList(line));
  Boom::makeHengShuAction(blast->sourceColour, blast->sourceCube->position(),
                          line->candyType == TYPE_HENG);
}

CubeList HengShuCrush::getCrushList(const Candy* line) {
  CubeList cells;
  if (!line->isLine()) return cells;
  const Cube* centre = Candy::getCube(line);
  for (int distance = 1; distance < kBoardSide; ++distance) {
    for (const int step : {distance, -distance}) {
      Cube* cube =
          line->candyType == TYPE_HENG ? centre->neighbour(step, 0) : centre->neighbour(0, step);
      if (Cube::isGood(cube)) cells.push_back(cube);
    }
  }
  return cells;
}

void HengShuCrush::onFinished() { Flag::flag_bomb_sound_en = true; }
