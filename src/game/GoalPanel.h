#pragma once

#include <array>
#include <vector>

#include "state/Flag.h"

class LableTarget;

/// What sets the goal panels apart.
struct GoalPanelStyle {
  TargetType type;
  /// Times Flag::SCALE_Y.
  float iconScale = 0.3f;
  /// How far a number stands below its icon, in icon heights, and to its right, in panel widths.
  float numberDrop = 0.45f;
  float numberShift = 0.085f;
  /// Between two counters, in panel widths, by the number of counters.
  std::array<float, kColorCount + 1> spacing{};
};

/// The goals in the title bar: for each an icon, and the number still missing or else a tick.
class GoalPanel : public ColorLayer {
 public:
  void update(float seconds) override;

 protected:
  explicit GoalPanel(const GoalPanelStyle& style) : style_(style) {}

  /// Centres the panel on `position` and fills it.
  void build(Node* parent, Vec2 position, Size size);

 private:
  std::vector<Vec2> getPointList(Size size, int count, bool forIcons) const;
  void showMissing(int counter, int missing);

  GoalPanelStyle style_;
  /// How far the numbers stand below the middle.
  float dy = 0;
  /// Each counter's number, null once it shows the tick; and where it stands.
  Vector<LableTarget> label_numList;
  std::vector<Vec2> list_num;
};

/// Gives the panel class of one kind of goal its factories. `Panel` supplies `kStyle`.
template <class Panel>
class GoalPanelOf : public GoalPanel {
 public:
  GoalPanelOf() : GoalPanel(Panel::kStyle) {}
  static Panel* create() { return engine::create<Panel>(); }

  static Panel* make(Node* parent, Vec2 position, Size size) {
    Panel* panel = create();
    panel->build(parent, position, size);
    return panel;
  }
};
