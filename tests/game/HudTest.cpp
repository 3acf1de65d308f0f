/*
 * Builds small boards and checks what the title bar and the floating scores show for them.
 * TestBoard sets the level up from rows of letters, play makes a move and step lets the game and
 * its labels catch up. Score, goal and the request to refresh the goals are globals in Flag, which
 * the tests read or set directly. What is shown is read back as the texts and pictures found below
 * a node, in their order.
 */
#include <gmock/gmock.h>

#include "game/HudNumber.h"
#include "game/LabelMoveTime.h"
#include "game/LabelScore.h"
#include "game/LableFloat.h"
#include "game/LableForCandy.h"
#include "game/LableForScore.h"
#include "game/LableTarget.h"
#include "support/Screen.h"
#include "support/TestBoard.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The one node of that class in the title bar.
template <class T>
T* inTitleBar() {
  // The bar is the parent of its known picture, so a TestBoard has to exist before this is called.
  // Asking for the base GoalPanel finds whichever panel the level got.
  for (Node* child : screen::find("title_top_m.png")->parent()->children()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  // Throwing ends the test with a message, where a null pointer would crash in the caller.
  throw std::runtime_error("not in the title bar");
}

TEST(Hud, FollowsAMove) {
  // The position in colorGoals is the colour: 2 of the first and 7 of the third. The second has a
  // goal of zero and gets no count.
  TestBoard board({.rows = {"R R B", "B Y R"}, .limit = 10, .colorGoals = {2, 0, 7}});
  const Node* goals = inTitleBar<LableForCandy>();
  EXPECT_THAT(screen::textsIn(goals), ElementsAre("2", "7"));

  // Moves the red at the end of the lower row up, in exchange for the B, which makes three reds in
  // the top row.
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
  // The count of the first colour has given way to the tick, while the other goal is untouched.
  EXPECT_THAT(screen::textsIn(goals), ElementsAre("7"));
}

TEST(Hud, ThePanelShowsWhatTheLevelAsksFor) {
  // A level without any goal is shown as a score level even when its mode does not say so. Ice
  // goes before colours: the third case asks for three of a colour and still shows only the ice.
  const struct {
    const char* name;
    DrawnLevel level;
    std::vector<std::string> icons;
  } cases[] = {
      {"only a score", {.rows = {"R B"}, .goalMode = GOAL_SCORE}, {"goal_score.png"}},
      {"a score, read as a collection", {.rows = {"R B"}}, {"goal_score.png"}},
      {"ice and colours", {.rows = {"R_ B"}, .colorGoals = {3}}, {"ice_xia.png"}},
      {"colours", {.rows = {"R B"}, .colorGoals = {0, 3}}, {"candy1.png"}},
  };
  for (const auto& [name, level, icons] : cases) {
    TestBoard board(level);
    const Node* bar = screen::find("title_top_m.png")->parent();
    const auto panel = std::ranges::find_if(
        bar->children(), [](Node* child) { return dynamic_cast<GoalPanel*>(child) != nullptr; });
    // The iterator is used below, so the test has to stop here if the bar has no panel.
    ASSERT_NE(panel, bar->children().end()) << name;
    EXPECT_EQ(screen::picturesIn(*panel), icons) << name;
  }
}

TEST(Hud, AScoreLevelCountsThePointsStillMissing) {
  const DrawnLevel level{.rows = {"R R B", "B Y R"}, .goalMode = GOAL_SCORE, .scoreGoal = {}};
  TestBoard board(level);
  // The goal is not written out in the level above, so it is read once the board has set it.
  const int goal = Flag::FLAG_SCORE_TARGET;
  const Node* panel = inTitleBar<LableForScore>();
  EXPECT_THAT(screen::textsIn(panel), ElementsAre(std::to_string(goal)));

  board.play({{2, 0}, Up});
  board.step();
  // The score has to lie strictly between zero and the goal. At zero the count would not have
  // changed, and at the goal the tick would stand in its place.
  ASSERT_GT(Flag::FLAG_SCORE_USER, 0);
  ASSERT_LT(Flag::FLAG_SCORE_USER, goal);
  EXPECT_THAT(screen::textsIn(panel), ElementsAre(std::to_string(goal - Flag::FLAG_SCORE_USER)));
  EXPECT_THAT(screen::picturesIn(panel), ElementsAre("goal_score.png"));
}

TEST(Hud, AScoreLevelTicksItsGoalOnlyWhenReached) {
  // With a goal of 1 the first crush is certain to reach it.
  TestBoard board({.rows = {"R R B", "B Y R"}, .goalMode = GOAL_SCORE, .scoreGoal = 1});
  const Node* panel = inTitleBar<LableForScore>();
  // A step without a move must not bring the tick early.
  board.step();
  EXPECT_THAT(screen::picturesIn(panel), ElementsAre("goal_score.png"));

  board.play({{2, 0}, Up});
  board.step();
  EXPECT_THAT(screen::textsIn(panel), IsEmpty());
  EXPECT_THAT(screen::picturesIn(panel), ElementsAre("goal_score.png", "bingo.png"));
}

TEST(Hud, AGoalMetExactlyShowsTheTick) {
  // The swap crushes the top row's three reds.
  const struct {
    const char* name;
    DrawnLevel level;
  } cases[] = {
      {"three reds of three", {.rows = {"R R B", "B Y R"}, .colorGoals = {3}}},
      {"the only ice", {.rows = {"R_ R B", "B Y R"}}},
      {"the last hit on the only cream", {.rows = {"R R B 1", "B Y R #"}, .creamGoal = 1}},
  };
  for (const auto& [name, level] : cases) {
    SCOPED_TRACE(name);
    TestBoard board(level);
    const Node* panel = inTitleBar<GoalPanel>();
    // One count that is not zero must stand there first, or the tick afterwards would prove
    // nothing.
    ASSERT_THAT(screen::textsIn(panel), ElementsAre(testing::Not("0")));

    // In the ice case the first of the crushed reds lies on the ice. In the cream case the third
    // stands next to the 1 in the fourth column.
    board.play({{2, 0}, Up});
    board.step();
    EXPECT_THAT(screen::textsIn(panel), IsEmpty());
    // The tick is added after the icon, so it is the last picture.
    EXPECT_EQ(screen::picturesIn(panel).back(), "bingo.png");
  }
}

TEST(Hud, FiveDigitsOfAScoreStandClearOfTheIconInsideThePanel) {
  // Maps all four corners and takes the box around them, so the result holds for scaled or turned
  // parents as well.
  const auto inWindow = [](const Node* node) {
    const Size size = node->contentSize();
    return engine::Rect::around({node->toWindow({}), node->toWindow({size.width, 0}),
                                 node->toWindow({0, size.height}),
                                 node->toWindow({size.width, size.height})});
  };
  for (const Size screen : {Size{480, 800}, Size{480, 640}}) {
    SCOPED_TRACE(screen.height);
    // The most that a board of 81 candies asks for.
    TestBoard board(
        {.rows = {"R B"}, .goalMode = GOAL_SCORE, .scoreGoal = 16200, .screenSize = screen});
    // Asks the labels to write their counts again, so that the text measured is one from an
    // update.
    Flag::FLAG_UPDATE_TARGET = true;
    board.step();
    const Node* panel = inTitleBar<LableForScore>();
    ASSERT_THAT(screen::textsIn(panel), ElementsAre("16200"));
    const engine::Rect around = inWindow(panel);
    const engine::Rect icon = inWindow(screen::find("goal_score.png"));
    const auto label = std::ranges::find_if(panel->children(), [](Node* child) {
      return dynamic_cast<LableTarget*>(child) != nullptr;
    });
    ASSERT_NE(label, panel->children().end());
    // Measures the number itself, because the label around it may have another size.
    const engine::Rect count = inWindow((*label)->childWithTag(kNumberTextTag));
    // The number may touch the icon's right edge but not cover it, and the next line keeps it
    // inside the panel.
    EXPECT_GE(count.origin.x, icon.origin.x + icon.size.width);
    EXPECT_LE(count.origin.x + count.size.width, around.origin.x + around.size.width);
  }
}

TEST(Hud, EveryCountStandsUnderItsIcon) {
  // The title bar has its caption over the panel, which the counts leave clear.
  const struct {
    const char* name;
    DrawnLevel level;
  } cases[] = {
      {"colours", {.rows = {"R B"}, .colorGoals = {4, 0, 6}}},
      {"fruit", {.rows = {"Rv F f B"}, .fruitGoals = {1, 1}}},
      {"ice", {.rows = {"R_ B"}}},
      {"cream", {.rows = {"R 1"}, .creamGoal = 1}},
      {"colour bombs", {.rows = {"R B"}, .id = {1, 48}}},
      {"a score", {.rows = {"R B"}, .goalMode = GOAL_SCORE}},
  };
  for (const Size screen : {Size{480, 800}, Size{480, 640}}) {
    // Taken by value, because the screen size is written into the level for each round.
    for (auto [name, level] : cases) {
      SCOPED_TRACE(testing::Message() << name << " at " << screen.height);
      level.screenSize = screen;
      TestBoard board(level);
      std::vector<Vec2> icons;
      std::vector<Vec2> counts;
      // The panel holds counts and icons only, so whatever is not a LableTarget is taken for an
      // icon.
      for (Node* child : inTitleBar<GoalPanel>()->children()) {
        if (auto* label = dynamic_cast<LableTarget*>(child)) {
          counts.push_back(screen::middleOf(label->childWithTag(kNumberTextTag)));
        } else {
          icons.push_back(screen::middleOf(child));
        }
      }
      // Counts and icons are paired by their order below, which makes sense only if there are
      // equally many.
      ASSERT_EQ(counts.size(), icons.size());
      // Without a count the loop below would check nothing and pass.
      ASSERT_FALSE(counts.empty());
      // The y axis points up, so the smaller y is the lower one.
      for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_LT(counts[i].y, icons[i].y) << i;
    }
  }
}

TEST(Hud, SpreadsTheColourGoalsOverThePanel) {
  // Places are fractions of the panel's width, spread evenly around 0.5. Colours with a goal of
  // zero leave no gap: goals for the first, third and fifth colour stand like three in a row, 0.29
  // apart.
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
      // Skips the count labels and keeps the icons.
      if (dynamic_cast<Sprite*>(child))
        icons.push_back(child->position().x / panel->contentSize().width);
    }
    EXPECT_THAT(icons, testing::Pointwise(testing::FloatNear(1e-4f), places));
  }
}

TEST(Hud, AFloatingScoreCountsAtOnceAndGoes) {
  TestBoard board({.rows = {"R B"}});
  // A layer of its own, so that the floating scores are its only children.
  Node* parent = GameScene::layerAnimation_2->addChild(Layer::create());
  LableFloat::make(parent, {}, 150, COLOR_YELLOW);
  LableFloat::make(parent, {}, 7, COLOR_KING);
  // Both scores are in the total, 150 + 7, before a single step has run.
  EXPECT_EQ(Flag::FLAG_SCORE_USER, 157);
  // One picture for each digit, 1, 5 and 0 and then 7, with the colour choosing the set of
  // pictures.
  EXPECT_THAT(screen::picturesIn(parent),
              ElementsAre("boom2_01.png", "boom2_05.png", "boom2_00.png", "boom0_07.png"));
  board.game.step(45);
  // After 45 steps both scores have removed themselves.
  EXPECT_THAT(parent->children(), IsEmpty());
}

}  // namespace
