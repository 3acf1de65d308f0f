/*
 * Lays out a row of goal icons with a count under each and keeps the counts current. build places
 * everything once, from the goals of the style's type. From then on update waits for
 * Flag::FLAG_UPDATE_TARGET and has showMissing swap each count for what is still missing, or for a
 * tick. Goals and counters are matched by index alone, so label_numList and list_num must keep the
 * order of goalsOf.
 */
#include "game/GoalPanel.h"

#include "game/Goals.h"
#include "game/LableTarget.h"
#include "state/Layout.h"

namespace {

constexpr float kTickScale = 0.7f;

}  // namespace

void GoalPanel::build(Node* parent, Vec2 position, Size size) {
  addAt(parent, this, position);
  setAnchor({0.5f, 0.5f});
  setContentSize(size);
  scheduleUpdate();

  const std::vector<Goal> goals = goalsOf(style_.type);
  if (goals.empty()) return;
  const int count = static_cast<int>(goals.size());
  const float iconScale = Flag::SCALE_Y * style_.iconScale;
  // getPointList reads dy for the numbers, so it has to be set before list_num is filled.
  dy = Flag::getFrame(firstIconOf(style_.type)).size().height * iconScale * style_.numberDrop;

  const std::vector<Vec2> iconPoints = getPointList(size, count, true);
  list_num = getPointList(size, count, false);
  for (int i = 0; i < count; ++i) {
    addAt(this, Flag::getSpriteOrBlank(goals[i].icon), iconPoints[i], iconScale);
    label_numList.push_back(LableTarget::makeBMF(this, list_num[i], goals[i].target, 1));
  }
}

std::vector<Vec2> GoalPanel::getPointList(Size size, int count, bool forIcons) const {
  const Vec2 offset = forIcons ? Vec2{} : Vec2{size.width * style_.numberShift, -dy};
  // The spacing is picked by the number of counters: two fruits use spacing[2], 0.32 of the
  // panel's width.
  return pointsInRow(size.centre() + offset, size.width * style_.spacing[count], count);
}

void GoalPanel::update(float /*seconds*/) {
  if (!Flag::FLAG_UPDATE_TARGET) return;
  const std::vector<Goal> goals = goalsOf(style_.type);
  for (int i = 0; i < std::ssize(goals) && i < std::ssize(label_numList); ++i) {
    showMissing(i, goals[i].target - goals[i].done);
  }
  Flag::FLAG_UPDATE_TARGET = false;
}

void GoalPanel::showMissing(int counter, int missing) {
  Handle<LableTarget>& label = label_numList[counter];
  // A counter that already shows its tick has no label left, so it is not ticked again.
  if (!label) return;
  label->removeFromParent();
  if (missing > 0) {
    label = LableTarget::makeBMF(this, list_num[counter], missing, 1);
  } else {
    label = nullptr;
    addAt(this, Flag::getSpriteByTex("bingo.png"), list_num[counter], kTickScale)->setTag(counter);
  }
}
