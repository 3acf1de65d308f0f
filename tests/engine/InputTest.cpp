/*
 * Sends touches, taps and the back key through the stage and reads from the diary who heard them
 * and in what order. Listeners write short marks, so one comparison of strings also catches calls
 * that are missing or come twice. The rig's drag and tap make whole gestures, while touchBegan and
 * touchEnded on the stage let a test leave a touch open.
 */
#include "EngineTest.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
 protected:
  // Declines answers false when a touch begins and hears no more of it. Shares accepts it but lets
  // nodes behind have it too, and Swallows accepts it and ends the search.
  enum Manner { Declines, Shares, Swallows };

  /// Notes "a?" for a began, "a~" for a move, "a!" for the end and "ax" for a cancel.
  Node* listen(Node* node, const std::string& name, Manner manner) {
    const auto began = [=, this](Vec2) {
      note(name + "?")();
      return manner != Declines;
    };
    node->listenToTouches({began, [=, this](Vec2) { note(name + "~")(); },
                           [=, this](Vec2) { note(name + "!")(); }, note(name + "x"),
                           manner != Shares});
    return node;
  }
};

TEST_F(InputTest, ATouchGoesFrontToBackUntilItIsSwallowed) {
  listen(addNode(scene, 9), "a", Declines);
  Node* parent = listen(addNode(scene, 5), "c", Swallows);
  // Hiding a node does not silence a plain listener: "b" is still asked, and before its parent.
  listen(addNode(parent), "b", Shares)->setVisible(false);
  listen(addNode(scene, 1), "d", Swallows);
  rig.drag({}, {1, 1});
  // "d" is missing because "c" in front of it swallowed the touch.
  EXPECT_EQ(takeDiary(), "a? b? c? b~ c~ b! c! ");
}

TEST_F(InputTest, ARemovedListenerHearsNoMore) {
  Node* back = listen(addNode(), "a", Swallows);
  Node* front = addNode();
  // The closure goes on after its own node is removed, so it has to stay alive until it returns.
  const auto removeAll = [&](Vec2) {
    front->removeFromParent();
    back->removeFromParent();
    note("gone")();
  };
  front->listenToTouches(
      {.began = [](Vec2) { return true; }, .moved = removeAll, .swallows = false});
  rig.drag({}, {1, 1});
  // The back node had accepted the touch, yet once removed it hears no move, no end and no cancel.
  EXPECT_EQ(takeDiary(), "a? gone ");
}

TEST_F(InputTest, ASecondTouchOrAStopCancelsTheFirst) {
  listen(addNode(), "a", Swallows);
  scene->listenToBackKey(note("key"));
  scene->run(act::call(note("step")));
  stage().touchBegan({});
  stage().touchBegan({});
  stage().stopAnimation();
  // The second touch cancels the first before it begins itself, and the stop cancels the second.
  EXPECT_EQ(takeDiary(), "a? ax a? ax ");

  // While the animation is stopped, touches, keys, steps and drawing must all come to nothing. The
  // end after the restart belongs to a touch that was already cancelled.
  rig.tap({});
  stage().backKeyReleased();
  rig.step();
  rig.draw();
  stage().startAnimation();
  stage().touchEnded({});
  EXPECT_EQ(takeDiary(), "");
  EXPECT_EQ(rig.display.framesDrawn(), 0);
}

TEST_F(InputTest, TheBackKeyReachesEveryListenerOfTheRunningScene) {
  scene->listenToBackKey(note("scene"));
  addNode()->listenToBackKey(note("dialog"));
  Scene* next = create<Scene>();
  next->listenToBackKey(note("next"));
  stage().replaceScene(next);
  // The new scene takes over only at the end of a step, so the old one still gets the key. The
  // child hears it ahead of the scene, though the scene listened first.
  stage().backKeyReleased();
  EXPECT_EQ(takeDiary(), "dialog scene ");
}

TEST_F(InputTest, AButtonTakesOnlyTapsThatBeginAndEndOnItWhileItShows) {
  files.writePicture("assets/button.png", 40, 40);
  listen(addNode(), "behind", Declines);
  Node* panel = addNode();
  panel->addChild(Button::create("button.png", [&](Button*) {
    panel->removeFromParent();
    note("click")();
  }));
  // The picture of 40 pixels reaches 10 points to each side of the origin, so x = 9 is on the
  // button and x = 11 is off. The button swallows this touch, and the node behind stays silent.
  rig.drag({9, 9}, {11, 9});
  EXPECT_EQ(takeDiary(), "");
  rig.drag({11, 9}, {9, 9});
  EXPECT_EQ(takeDiary(), "behind? ");
  // A button in a hidden panel lets taps through to what lies behind.
  panel->setVisible(false);
  rig.tap({});
  EXPECT_EQ(takeDiary(), "behind? ");
  panel->setVisible(true);
  rig.tap({});
  EXPECT_EQ(takeDiary(), "click ");
}

TEST_F(InputTest, ATapTurnsACheckBoxOver) {
  files.writePicture("assets/box.png", 40, 40);
  const auto changed = [&](CheckBox*, bool checked) { note(checked ? "on" : "off")(); };
  scene->addChild(CheckBox::create({"box.png", "box.png", "box.png", "box.png"}, changed))
      ->setChecked(true);
  EXPECT_EQ(rig.draw().size(), 2u);
  rig.tap({});
  EXPECT_EQ(rig.draw().size(), 1u);
  rig.tap({});
  // Only the two taps are noted; setChecked above did not call `changed`.
  EXPECT_EQ(takeDiary(), "off on ");
}

}  // namespace
}  // namespace engine
