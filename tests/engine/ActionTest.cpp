/*
 * Steps a scene at 60 frames a second and checks how actions, timers and updates share that time.
 * Callbacks write words into a diary, and its text shows both what ran and in which order. Within
 * a step, actions come first, then updates, then timers. The tests also cover nodes that are off
 * stage, removed from within their own callback, or paused.
 */
#include "EngineTest.h"

namespace engine {
namespace {

using ActionTest = EngineTest;

// A node that reports each update through a callback. It schedules itself on construction, so a
// test only has to put it on stage.
class Updater : public Node {
 public:
  explicit Updater(std::function<void()> callback) : callback_(std::move(callback)) {
    scheduleUpdate();
  }
  void update(float) override { callback_(); }

 private:
  std::function<void()> callback_;
};

TEST_F(ActionTest, DurationsAreExactInSteps) {
  // A duration takes its number of sixtieths rounded up, and at least one step: 0.11 seconds is
  // 6.6 steps and takes 7. Time left over in a step passes to the next action, so 0.11 and 0.09
  // together take 12 steps and not 7 + 6 = 13.
  const std::pair<std::vector<float>, int> cases[] = {
      {{0}, 1},     {{0.01f}, 1}, {{0.1f}, 6},  {{0.15f}, 9},         {{0.3f}, 18},
      {{1.5f}, 90}, {{60}, 3600}, {{0.11f}, 7}, {{0.11f, 0.09f}, 12}, {std::vector(20, 0.05f), 60},
  };
  for (const auto& [durations, steps] : cases) {
    SCOPED_TRACE(steps);
    std::vector<Action> delays;
    for (const float seconds : durations) delays.push_back(act::delay(seconds));
    scene->run(act::sequence(act::sequence(std::move(delays)), act::call(note("done"))));
    // Stopping one step short shows that the call comes neither early nor late.
    rig.step(steps - 1);
    EXPECT_EQ(takeDiary(), "");
    rig.step();
    EXPECT_EQ(takeDiary(), "done ");
    EXPECT_FALSE(scene->hasActions());
  }
}

TEST_F(ActionTest, MovesFollowTheirPathsAndEndExactly) {
  // All paths start at {10, 20}. The jump is highest halfway, at 20 + 30 = 50. The curve's middle
  // is (start + 3 * first + 3 * second + end) / 8, which gives x = (10 + 30 + 270 + 90) / 8 = 50
  // and y = (20 + 300 + 300 + 20) / 8 = 80.
  const struct {
    Action action;
    Vec2 halfway;
    Vec2 end;
  } cases[] = {
      {act::moveBy(0.2f, {20, -40}), {20, 0}, {30, -20}},
      {act::moveTo(0.2f, {0.1f, 333.3f}), {5.05f, 176.65f}, {0.1f, 333.3f}},
      {act::jumpBy(0.2f, {20, 0}, 30), {20, 50}, {30, 20}},
      {act::bezierTo(0.2f, {10, 100}, {90, 100}, {90, 20}), {50, 80}, {90, 20}},
  };
  for (const auto& [action, halfway, end] : cases) {
    Node* node = addNode();
    node->setPosition({10, 20});
    for (int step = 1; step <= 12; ++step) {
      // At 1/60 a step, 0.2 seconds are 12 steps. A value is returned only by the step that
      // finishes the action.
      EXPECT_EQ(action->advance(*node, 1.0f / 60).has_value(), step == 12);
      EXPECT_TRUE(step != 6 || testing::Value(node->position(), IsAt(halfway.x, halfway.y)));
    }
    // The end is compared without tolerance, so no rounding from the single steps may remain.
    EXPECT_EQ(node->position(), end);
  }
}

TEST_F(ActionTest, TwoMovesAddUp) {
  Node* node = addNode();
  node->run(act::moveTo(0.3f, {100, 0}));
  // Both actions change the same position, so each has to add its share per step and not write an
  // absolute place. After 6 steps the first has covered a third of 100 and the second its full 12.
  node->run(act::sequence(act::moveBy(0.1f, {0, 12}), act::moveBy(0.3f, {0, -12})));
  rig.step(6);
  EXPECT_THAT(node->position(), IsAt(33.333, 12));
  rig.step(18);
  EXPECT_THAT(node->position(), IsAt(100, 0));
}

TEST_F(ActionTest, EachRoundReadsTheNodeAfresh) {
  Node* node = addNode();
  node->setOpacity(0.5f);
  node->run(act::forever(act::rotateBy(0.1f, 90)));
  node->run(act::sequence(act::scaleTo(0.1f, 3), act::scaleTo(0.3f, 1)));
  node->run(act::fadeOut(0.5f));
  // A round without duration still has to use up a step, or the step would never end.
  node->run(act::forever(act::delay(0)));
  // 15 steps are 0.25 seconds: two and a half turns of 90 make 225, the scale is halfway back from
  // 3 to 1, and the opacity has lost half of its 0.5.
  rig.step(15);
  EXPECT_NEAR(node->rotation(), 225, 0.01);
  EXPECT_NEAR(node->scaleY(), 2, 0.001);
  EXPECT_NEAR(node->opacity(), 0.25, 0.001);
}

TEST_F(ActionTest, WhatIsStartedInAStepRunsFromTheNextInOrder) {
  scene->addChild(create<Updater>(note("first")), 5);
  scene->run(act::call([&] {
    // The node has already scheduled itself, and asking again must not give it two updates per
    // step. Updates run in the order of scheduling, so it follows \"first\" in spite of its lower
    // z-order.
    scene->addChild(create<Updater>(note("second")), -5)->scheduleUpdate();
    scene->run(act::call(note("action")));
  }));
  rig.step();
  EXPECT_EQ(takeDiary(), "first ");
  rig.step();
  EXPECT_EQ(takeDiary(), "action first second ");
}

TEST_F(ActionTest, TimeWaitsUntilTheNodeIsOnStage) {
  // The handle owns the node while it has no parent.
  const Handle<Node> node = create<Updater>(note("update"));
  node->run(act::call(note("action")));
  rig.step(3);
  EXPECT_EQ(takeDiary(), "");
  scene->addChild(node.get());
  rig.step();
  EXPECT_EQ(takeDiary(), "action update ");
}

TEST_F(ActionTest, ACallbackCanBreakOffItsOwnSequence) {
  constexpr int kTag = 7;
  // Each way destroys or stops the sequence while one of its callbacks is running. The rest of
  // that sequence must not run, either in this step or in the next.
  const std::function<void(Node*)> ways[] = {
      [](Node* node) { node->removeFromParent(); },
      [](Node* node) { node->parent()->removeFromParent(); },
      [](Node* node) { node->parent()->removeAllChildren(); },
      [](Node* node) { EXPECT_TRUE(node->stopActions(kTag)); },
  };
  for (const auto& way : ways) {
    Node* node = addNode(addNode());
    node->run(act::forever(act::sequence(act::after(0.001f, [=] { way(node); }),
                                         act::call(note("too late")))),
              kTag);
    rig.step(2);
    EXPECT_EQ(takeDiary(), "");
  }
}

TEST_F(ActionTest, AFastTimerKeepsPaceWithGameTimeUntilItsNodeGoes) {
  int calls = 0;
  Node* node = addNode();
  node->scheduleEvery(0.01f, [&](float) {
    if (++calls == 6001) node->removeFromParent();
  });
  for (int second = 1; second <= 60; ++second) {
    rig.step(60);
    // A step of 1/60 holds more than one interval of 0.01, so some steps have to call twice.
    // Checking after each second would reveal any drift.
    ASSERT_EQ(calls, 100 * second);
  }
  // Five more steps would bring eight calls if the timer went on, so stopping at 6001 shows that
  // it ends at once, even within a step.
  rig.step(5);
  EXPECT_EQ(calls, 6001);
}

TEST_F(ActionTest, PausingHoldsOnlyTheActionsOfNodesThatHadSome) {
  Node* frozen = scene->addChild(create<Updater>(note("update")));
  Node* panel = addNode();
  Node* idle = addNode();
  frozen->run(act::call(note("frozen")));
  frozen->run(act::delay(1));
  frozen->scheduleEvery(1.0f / 60, [&](float) { note("timer")(); });
  panel->run(act::call(note("panel")));

  // The list names only nodes that had actions, which lets a caller resume just those. The idle
  // node is not held, so an action it starts afterwards runs.
  EXPECT_THAT(stage().pauseActions(), testing::ElementsAre(frozen, panel));
  panel->resumeActions();
  // An action given to a paused node waits along with the earlier ones and runs after them.
  // Updates and timers go on meanwhile.
  frozen->run(act::call(note("later")));
  idle->run(act::call(note("idle")));
  rig.step();
  EXPECT_EQ(takeDiary(), "panel idle update timer ");

  frozen->resumeActions();
  rig.step();
  EXPECT_EQ(takeDiary(), "frozen later update timer ");
}

}  // namespace
}  // namespace engine
