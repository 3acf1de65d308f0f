/*
 * Checks how nodes and scenes live: when they are freed, when a new scene takes over, in what
 * order children enter and stand, and how points map between nodes. Lifetimes are watched through
 * the weak pointer from addKnot, which expires once the button's closure is freed. Scene changes
 * are only requested at first and happen at the end of a step, so the tests step the rig before
 * they look.
 */
#include "EngineTest.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

using StageTest = EngineTest;

/// Adds a button that holds itself in every way there is. The answer expires when it is freed.
std::weak_ptr<int> addKnot(Node* parent) {
  // After the return only the button's own closure holds the token, so its end shows the end of
  // the button.
  const auto token = std::make_shared<int>();
  // Filled after the button exists, because the button's closure needs it beforehand. Node,
  // closure and handle then form a ring that counting references alone would never free.
  const auto self = std::make_shared<Handle<Node>>();
  *self = parent->addChild(Button::create("none.png", [self, token](Button*) {}));
  Node* node = *self;
  node->run(act::after(100, [self] {}));
  node->scheduleEvery(1, [self](float) {});
  node->listenToTouches({.began = [self](Vec2) { return true; }});
  node->listenToBackKey([self, above = Handle<Node>(parent)] {});
  return token;
}

TEST_F(StageTest, HandlesInClosuresNeverKeepADepartedNodeAlive) {
  Node* branch = addNode();
  const auto removed = addKnot(branch);
  const auto left = addKnot(scene);
  Scene* loser = create<Scene>();
  // This scene is replaced within the same step that would have shown it, so its nodes never enter
  // the stage.
  const auto neverShown = addKnot(loser);
  // Leaves a touch open, so that the stage is still busy with listeners when their nodes go.
  stage().touchBegan({});

  branch->removeFromParent();
  stage().replaceScene(loser);
  stage().replaceScene(create<Scene>());
  rig.step(2);
  EXPECT_TRUE(removed.expired());
  EXPECT_TRUE(left.expired());
  EXPECT_TRUE(neverShown.expired());
}

TEST(EngineLifeTest, AHandleMayOutliveItsEngine) {
  Handle<Node> survivor;
  std::weak_ptr<int> knot;
  // The second round meets the handle and the knot that the first engine left behind.
  for (int round = 0; round < 2; ++round) {
    platform::HeadlessRig rig;
    EXPECT_TRUE(knot.expired());
    if (survivor) {
      // The node outlives its engine, but it has lost its scene, its parent and the delay it was
      // running.
      EXPECT_FALSE(survivor->isOnStage() || survivor->parent() || survivor->hasActions());
    }
    survivor = Layer::create();
    survivor->run(act::delay(1));
    stage().runFirstScene(Scene::holding(survivor));
    knot = addKnot(stage().runningScene());
    rig.step();
  }
}

TEST_F(StageTest, TheLaterSceneTakesOverAtTheEndOfTheStep) {
  Scene* earlier = create<Scene>();
  Scene* later = create<Scene>();
  earlier->run(act::call(note("earlier")));
  later->run(act::call(note("later")));
  stage().replaceScene(earlier);
  // The request made during the step replaces the earlier one, so "earlier" never runs.
  scene->run(act::call([&] { stage().replaceScene(later); }));
  scene->run(act::call(note("old")));
  // Due after more than one step of 1/60 second, by which time the old scene is gone.
  scene->run(act::after(0.02f, note("too late")));
  EXPECT_EQ(stage().runningScene(), scene);
  rig.step();
  EXPECT_EQ(stage().runningScene(), later);
  EXPECT_FALSE(stage().isSceneChanging());
  rig.step();
  // The action after the request still ran, so a request does not cut the current step short.
  EXPECT_EQ(takeDiary(), "old later ");
}

TEST_F(StageTest, EveryNodeEntersOnceAfterItsChildren) {
  struct Greeter : Node {
    explicit Greeter(std::function<void()> greet) : greet(std::move(greet)) {}
    void onEnter() override { greet(); }
    std::function<void()> greet;
  };
  Node* parent = create<Greeter>(note("parent"));
  Node* doomed = parent->addChild(create<Greeter>(note("doomed")), 1);
  // This child stands first, so it changes the list of children while they are entering. The
  // removed one must not greet, the added one must greet once, and the parent still comes last.
  parent->addChild(create<Greeter>([&] {
    doomed->removeFromParent();
    parent->addChild(create<Greeter>(note("added")), 2);
  }));
  scene->addChild(parent);
  EXPECT_EQ(takeDiary(), "added parent ");
}

TEST_F(StageTest, ChildrenStandByZOrderAndThenByArrival) {
  Node* a = addNode(scene, 1);
  Node* b = addNode(scene, 0);
  Node* c = addNode(scene, 1);
  EXPECT_THAT(scene->children(), testing::ElementsAre(b, a, c));
  // Among equals the arrival counts and not the time of the change, so "b" goes between "a" and
  // "c".
  b->setZOrder(1);
  EXPECT_THAT(scene->children(), testing::ElementsAre(a, b, c));
}

TEST_F(StageTest, PointsMapThroughAnchorScaleAndRotation) {
  Node* parent = addNode();
  parent->setPosition({100, 100});
  parent->setScale(2);
  Node* node = addNode(parent);
  node->setContentSize({40, 20});
  node->setAnchor({0.5f, 0.5f});
  node->setRotation(90);
  // The point lies 20 to the right of the anchor at (20, 10). Turned clockwise by 90 degrees it
  // lies 20 below, and the parent's scale makes that 40: y = 100 - 40 = 60.
  EXPECT_THAT(node->toWindow({40, 10}), IsAt(100, 60));
  EXPECT_THAT(node->toLocal({120, 100}), IsAt(20, 20));
  // In the parent's points the turned box is 20 wide and 40 high, with the anchor at its middle.
  EXPECT_THAT(node->boundingBox().origin, IsAt(-10, -20));
  // In the window the node reaches 40 up and 20 to the side, so 39 up is inside and 21 to the side
  // is outside.
  EXPECT_TRUE(node->hitTest({100, 139}));
  EXPECT_FALSE(node->hitTest({121, 100}));
  // A scale of zero cannot be undone to find the local point, so nothing may count as hit.
  parent->setScale(0);
  EXPECT_FALSE(node->hitTest({100, 100}));
}

}  // namespace
}  // namespace engine
