#include <gmock/gmock.h>

#include "game/LabelMoveTime.h"
#include "game/LabelScore.h"
#include "game/LableFloat.h"
#include "game/LableForCandy.h"
#include "support/Screen.h"
#include "support/TestBoard.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The one node of that class in the title bar.
template <class T>
T* inTitleBar() {
  for (Node* child : screen::find("title_top_m.png")->parent()->children()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  throw std::runtime_error("not in the title bar");
}

TEST(Hud, FollowsAMove) {
  TestBoard board({.rows = {"R R B", "B Y R"}, .limit = 10, .colorGoals = {2, 0, 7}});
  const Node* goals = inTitleBar<LableForCandy>();
  EXPECT_THAT(screen::textsIn(goals), ElementsAre("2", "7"));

  board.play({{2, 0}, Up});
  board.step();
  EXPECT_THAT(screen::textsIn(inTitleBar<LabelMoveTime>()), ElementsAre("9"));
  EXPECT_GT(Flag::FLAG_SCORE_USER, 0);
  EXPECT_THAT(screen::textsIn(inTitleBar<LabelScore>()),
              ElementsAre(std::to_string(Flag::FLAG_SCORE_USER)));

  // More red than was asked for; and a second request adds no second tick.
  Flag::FLAG_UPDATE_TARGET = true;
  board.step();
  EXPECT_THAT(screen::picturesIn(goals), ElementsAre("candy0.png", "candy2.png", "bingo.png"));
  EXPECT_THAT(screen::textsIn(goals), ElementsAre("7"));
}

TEST(Hud, SpreadsTheColourGoalsOverThePanel) {
  const struct {
    std::array<int, kColorCount> goals;
    std::vector<float> places;
  } cases[] = {
      {{0, 0, 0, 9}, {0.5f}},
      {{9, 0, 9, 0, 9}, {0.21f, 0.5f, 0.79f}},
      {{9, 9, 9, 9}, {0.005f, 0.335f, 0.665f, 0.995f}},
      {{9, 9, 9, 9, 9}, {0.04f, 0.27f, 0.5f, 0.73f, 0.96f}},
  };
  for (const auto& [goals, places] : cases) {
    TestBoard board({.rows = {"R B"}, .colorGoals = goals});
    const Node* panel = inTitleBar<LableForCandy>();
    std::vector<float> icons;
    for (Node* child : panel->children()) {
      if (dynamic_cast<Sprite*>(child))
        icons.push_back(child->position().x / panel->contentSize().width);
    }
    EXPECT_THAT(icons, testing::Pointwise(testing::FloatNear(1e-4f), places));
  }
}

TEST(Hud, AFloatingScoreCountsAtOnceAndGoes) {
  TestBoard board({.rows = {"R B"}});
  Node* parent = GameScene::layerAnimation_2->addChild(Layer::create());
  LableFloat::make(parent, {}, 150, COLOR_YELLOW);
  LableFloat::make(parent, {}, 7, COLOR_KING);
  EXPECT_EQ(Flag::FLAG_SCORE_USER, 157);
  EXPECT_THAT(screen::picturesIn(parent),
              ElementsAre("boom2_01.png", "boom2_05.png", "boom2_00.png", "boom0_07.png"));
  board.game.step(45);
  EXPECT_THAT(parent->children(), IsEmpty());
}

}  // namespace
