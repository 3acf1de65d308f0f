#include "specials/Chuan.h"

#include "state/Effects.h"

void Chuan::make(Node* parent, Cube* cell, ChuanType type) {
  // An entrance is marked on its cell's bottom edge, an exit on the top edge.
  const float rise = (type == CHUAN_IN ? -0.45f : 0.45f) * Flag::Len;
  doAction(parent, cell->position() + Vec2{0, rise});

  cell->chuanType = cell->chuanType == CHUAN_NONE ? type : CHUAN_INOUT;
  // Only the box's own mark keeps its candy from being dragged or matched.
  if (cell->hasWhat != HAS_MOVEABLE) cell->setChuanIO();
}

void Chuan::doAction(Node* parent, Vec2 pos) {
  loopEffect(parent, "play_effect_chuansongmen.csb", pos, Flag::byPhone(0.9f, 0.7f));
}
