/*
 * Compares the quads that sprites, bars, texts, timelines, skeletons and particles produce with
 * numbers worked out by hand. Each test hangs its subject under `origin`, steps the rig where time
 * matters and reads the result from rig.draw(). Two picture pixels make one point, and sixty steps
 * make one second; the expected values rest on both.
 */
#include "EngineTest.h"
#include "engine/Particles.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "engine/Timeline.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

/// Has a loaded sheet whose frame "dot" is 10 points square, and an origin at (100, 100).
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    files.writePicture("assets/sheet.png", 120, 40);
    files.write("assets/sheet.plist", R"(<sheet><image>sheet.png</image>
        <frame x="8" y="16" w="20" h="20">dot</frame></sheet>)");
    assets().loadSheet("sheet.plist");
    origin->setPosition({100, 100});
  }
  // A warning would mean that an asset was refused, so the quads would not show what the test
  // wrote.
  void TearDown() override { EXPECT_THAT(rig.warnings(), testing::IsEmpty()); }

  // Corners 0 and 2 lie opposite each other, so this also holds for a turned quad.
  static Vec2 middle(const Quad& quad) { return (quad.corners[0] + quad.corners[2]) / 2; }

  Node* origin = addNode();
};

TEST_F(DrawingTest, ASpriteIsOneQuadUnlessItCannotBeSeen) {
  Sprite* sprite = origin->addChild(Sprite::create());
  sprite->setFrame(*assets().findFrame("dot"));
  sprite->setFilter(Filter::Nearest);
  sprite->setOpacity(0.5f);
  origin->setOpacity(0.4f);
  const Quad quad = rig.draw().at(0);
  EXPECT_THAT(quad.corners,
              testing::ElementsAre(IsAt(95, 95), IsAt(105, 95), IsAt(105, 105), IsAt(95, 105)));
  EXPECT_THAT(quad.pixels.origin, IsAt(8, 16));
  // The opacities of parent and child multiply: 255 * 0.5 * 0.4 = 51.
  EXPECT_EQ(quad.color.a, 51);
  EXPECT_EQ(quad.filter, Filter::Nearest);

  // The dot reaches 5 points to each side in a window of 480 x 800. At x = -4 its right edge is at
  // 1 and still shows; at x = -6 it is at -1 and the quad is dropped. A place that is not a number
  // must be dropped too.
  const std::pair<Vec2, std::size_t> places[] = {{{-4, -4}, 1}, {{484, 804}, 1}, {{-6, 9}, 0},
                                                 {{486, 9}, 0}, {{9, 806}, 0},   {{NAN, 9}, 0}};
  for (const auto& [place, quads] : places) {
    origin->setPosition(place);
    EXPECT_EQ(rig.draw().size(), quads) << place.x;
  }
  // Back to a place where the dot would show, so that only the visibility can hide it.
  origin->setPosition({});
  origin->setVisible(false);
  EXPECT_TRUE(rig.draw().empty());
}

TEST_F(DrawingTest, AProgressBarShowsItsLeftPart) {
  origin->addChild(ProgressBar::create("sheet.png"))->setPercentage(25);
  const Quad quad = rig.draw().at(0);
  // A quarter of 120 pixels is 30. The whole bar is 60 points wide and starts at x = 70, so the
  // shown 15 points end at 85.
  EXPECT_EQ(quad.pixels.size, (Size{30, 40}));
  EXPECT_THAT(quad.corners[2], IsAt(85, 110));
}

TEST_F(DrawingTest, ATextIsItsKnownGlyphsCentred) {
  files.write("assets/digits.fnt", R"(<font spacing="-4"><image>sheet.png</image>
      <glyph w="20" h="40">1</glyph><glyph x="40" w="40" h="40">2</glyph></font>)");
  // The glyphs are 20 and 10 points wide and the spacing of -4 pixels takes off 2, which makes 28.
  // The unknown "?" adds neither width nor spacing.
  EXPECT_EQ(origin->addChild(Text::create("2?1", "digits.fnt"))->contentSize(), (Size{28, 20}));
  const auto& quads = rig.draw();
  ASSERT_EQ(quads.size(), 2u);
  // Centred on x = 100, a width of 28 runs from 86 to 114.
  EXPECT_THAT(quads[0].corners[0], IsAt(86, 90));
  EXPECT_THAT(quads[1].corners[2], IsAt(114, 110));
}

TEST_F(DrawingTest, KeysAreEased) {
  // Frame 2 lies a quarter of the way from the key at 1 to the key at 5. Of the 64 points "in"
  // gives 1/16, "out" 7/16, "inout" 5/32, and "hold" stays at the first key.
  const std::pair<std::string, float> eases[] = {
      {"linear", 16}, {"in", 4}, {"out", 28}, {"inout", 10}, {"hold", 0}};
  for (const auto& [ease, x] : eases) {
    // At frame 2 the first key of y, at frame 5, is still ahead, and its value 7 already holds.
    files.write("assets/" + ease, R"({"frames": 8, "layers": [{"frame": "dot",
        "y": [[5, 7], [6, 0]], "x": [[1, 0, ")" +
                                      ease + R"("], [5, 64]]}]})");
    origin->removeAllChildren();
    origin->addChild(Timeline::create(ease))->playLooped();
    // Eight steps make one whole loop, and two more lead to frame 2.
    rig.step(8 + 2);
    EXPECT_THAT(middle(rig.draw().at(0)), IsAt(100 + x, 107)) << ease;
  }
}

TEST_F(DrawingTest, ATimelinePausesAndReportsItsLastFrame) {
  files.write("assets/flash.csb", R"({"frames": 24, "layers": [{"frame": "dot", "from": 2,
      "to": 18, "blend": "add", "tint": [1, 2, 3], "anchor": [0, 0], "scaleX": 2}]})");
  Timeline* timeline = origin->addChild(Timeline::create("flash.csb"));
  timeline->playOnce(note("last"));
  // The layer starts at frame 2, so nothing shows yet.
  EXPECT_TRUE(rig.draw().empty());
  rig.step(18);
  const Quad quad = rig.draw().at(0);
  // The anchor puts the dot's lower left corner on the origin, and scaleX doubles its width to 20
  // points.
  EXPECT_THAT(quad.corners[2], IsAt(120, 110));
  EXPECT_EQ(quad.color, (Color{1, 2, 3, 255}));
  EXPECT_EQ(quad.blend, Blend::Add);

  // The hundred steps must not count. Resuming the timeline alone is enough to let it go on from
  // frame 18.
  stage().pauseActions();
  rig.step(100);
  timeline->resumeActions();
  // This leads to frame 23, past the layer's last frame 18 but before the end at 24.
  rig.step(5);
  EXPECT_TRUE(rig.draw().empty());
  EXPECT_EQ(takeDiary(), "");
  rig.step();
  EXPECT_EQ(takeDiary(), "last ");
  EXPECT_TRUE(origin->children().empty());
}

TEST_F(DrawingTest, BonesCarryTheirChildren) {
  files.write("assets/arm.json", R"({
      "bones": [{"name": "arm", "rotation": 30}, {"name": "hand", "parent": "arm", "y": 20}],
      "parts": [{"bone": "hand", "frame": "dot", "y": 5}],
      "animations": {"wave": {"frames": 20, "bones": {
          "arm": {"rotation": [[0, 0], [20, 120]], "scaleY": 2, "opacity": 0.2}}}}})");
  origin->addChild(Skeleton::create("arm.json", "sheet.plist"))->playLooped("wave");
  rig.step(20 + 10);
  const Quad quad = rig.draw().at(0);
  // At frame 10 the animation adds 60 degrees to the arm's own 30, so the arm points right. The
  // part sits 20 + 5 = 25 points along it, which scaleY doubles to 50.
  EXPECT_THAT(middle(quad), IsAt(150, 100));
  // The hand takes over the arm's opacity: 255 * 0.2 = 51.
  EXPECT_EQ(quad.color.a, 51);
}

TEST_F(DrawingTest, AParticleFliesShrinksFadesAndStaysBehindItsEmitter) {
  files.write("assets/one.plist", R"(<particles max="1" burst="5" duration="0" space="parent">
      <frame>dot</frame><life min="1" max="1"/><speed min="40" max="40"/>
      <direction min="90" max="90"/><gravity y="-80"/><size start="20" end="0"/>
      <tint>#ff0000</tint><color at="0">#ffffffc8</color><color at="1">#ffffff01</color>
      </particles>)");
  // The maximum of 1 cuts the burst of 5 down to a single particle.
  Particles* system = origin->addChild(Particles::create("one.plist"));
  system->setScale(2);
  rig.step();
  // Moved after the particle has left: with space="parent" it must not follow.
  system->setPosition({300, 300});
  rig.step(30);
  ASSERT_EQ(rig.draw().size(), 1u);
  const Quad quad = rig.draw()[0];
  // After half a second a speed of 40 gives 20 points to the right, since direction 90 turns
  // clockwise from up, and gravity gives -80 * 0.5 * 0.5 / 2 = -10. The scale of 2 makes this 40
  // and -20.
  EXPECT_THAT(middle(quad), IsAt(140, 80));
  EXPECT_THAT(quad.corners[1] - quad.corners[0], IsAt(20, 0));
  // Halfway from c8 (200) to 01 (1) the alpha is 100, and the tint leaves only red of the white.
  EXPECT_EQ(quad.color, (Color{255, 0, 0, 100}));
  // Now 61 steps have passed since the particle's first, more than its life of one second, and the
  // system goes with it.
  rig.step(31);
  EXPECT_TRUE(origin->children().empty());
}

TEST_F(DrawingTest, ParticlesComeAtTheirRate) {
  files.write("assets/drip.plist", R"(<particles max="25" rate="20"><frame>dot</frame>
      <life min="5"/><size start="4"/></particles>)");
  origin->addChild(Particles::create("drip.plist"));
  rig.step(61);
  EXPECT_EQ(rig.draw().size(), 20u);
  rig.step(600);
  // A rate of 20 over a life of 5 seconds would give 100, so the maximum holds it at 25. One place
  // may be free for a moment between an end and the next arrival.
  EXPECT_THAT(rig.draw().size(), testing::AnyOf(24u, 25u));
}

}  // namespace
}  // namespace engine
