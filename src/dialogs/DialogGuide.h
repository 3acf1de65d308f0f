#pragma once

#include <string>

#include "dialogs/Dialog.h"

class Cube;

/// Teaches the first swap of a tutorial level. Over the dimmed board it shows copies of the candies
/// that matter; dragging one of the two that pulse towards the other makes the swap and ends it.
class DialogGuide : public Dialog {
 public:
  /// The drag that a pulsing copy accepts, which is also its tag.
  enum Direction { DRAG_DOWN = 0, DRAG_UP = 1, DRAG_LEFT = 2, DRAG_RIGHT = 3 };

  DialogGuide() : Dialog(Veil::Medium) { step = 0; }
  static DialogGuide* create() { return engine::create<DialogGuide>(); }
  static DialogGuide* make(Node* parent) { return parent->addChild(create()); }

  /// Whether every cell that the level's lesson shows holds a free candy, with no wall in the way.
  static bool fitsBoard();

  bool init() override;
  void update(float seconds) override;

  static inline Handle<Sprite> bg;
  /// Frames since the goal plate went.
  static inline int step = 0;

 private:
  void makeUi() override;
  void makeCandy();
  Sprite* addCopy(int cell);
  static std::string getResFromCube(const Cube* cube);
  /// The endless pulse.
  static void makeScaleAction(Node* copy);
  void handleSprite(Node* copy, Direction direction);
  static void makeSwap();

  /// Where the finger went down on a pulsing copy, in that copy's own space.
  Vec2 pStart;
};
