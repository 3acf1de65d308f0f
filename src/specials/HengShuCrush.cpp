/*
 * Lists the cells of a line special's row or column, lets Blast hit them one by one, and shows the
 * beam as the blast starts.
 */
#include "specials/HengShuCrush.h"

#include "specials/Boom.h"

void HengShuCrush::make(Node* parent, Candy* candy, CandyType kind) {
  HengShuCrush* blast = create();
  blast->start(parent, candy, getCrushList(Candy::getCube(candy), kind));
  Boom::makeHengShuAction(blast->sourceColour, blast->sourceCube->position(), kind == TYPE_HENG);
}

CubeList HengShuCrush::getCrushList(const Cube* centre, CandyType kind) {
  CubeList cells;
  // Another kind of candy yields an empty list, so its blast only waits and ends.
  if (kind != TYPE_HENG && kind != TYPE_SHU) return cells;
  for (int distance = 1; distance < kBoardSide; ++distance) {
    // Works outwards on both sides in turn, at offsets 1, -1, 2, -2 and so on. A cell that is
    // missing or not good is skipped without stopping the line.
    for (const int step : {distance, -distance}) {
      Cube* cube = kind == TYPE_HENG ? centre->neighbour(step, 0) : centre->neighbour(0, step);
      if (Cube::isGood(cube)) cells.push_back(cube);
    }
  }
  return cells;
}

void HengShuCrush::onFinished() { Flag::flag_bomb_sound_en = true; }
