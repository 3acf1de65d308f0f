/*
 * Feeds broken sheets, pictures, fonts, timelines, particle systems and skeletons to the loaders
 * and checks that they are refused quietly. The fixture writes one sound picture and one sound
 * sheet with the frame "dot", so a refusal comes from the damage and not from a frame that is
 * absent. The damage tests hand their texts to expectRefused, which writes each to a file, uses it
 * and looks at the warnings and the drawing. The last tests cover names that leave the folder,
 * files that change after they were read, and loads that finish later.
 */
#include "EngineTest.h"
#include "engine/Particles.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Timeline.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetsTest : public EngineTest {
 protected:
  AssetsTest() {
    files.writePicture("assets/good.png", 40, 20);
    files.write("assets/good.atlas",
                R"(<sheet><image>good.png</image><frame w="8" h="8">dot</frame></sheet>)");
    assets().loadSheet("good.atlas");
  }

  /// A missing file, plain rubbish and each of `texts` warns once by name and shows nothing.
  void expectRefused(std::vector<std::string> texts,
                     const std::function<void(const std::string& file)>& use) {
    // The long run of brackets nests so deeply that a parser which recurses without a limit would
    // run out of stack. "<other/>" is well formed but has the wrong root.
    texts.insert(texts.end(), {"", "\xff\xfe<", "[]", std::string(200'000, '['), "<other/>"});
    // The index runs one past the texts, and nothing is written for that last name.
    for (std::size_t index = 0; index <= texts.size(); ++index) {
      const std::string file = "bad" + std::to_string(index);
      if (index < texts.size()) files.write("assets/" + file, texts[index]);
      use(file);
      // The second use must add no second warning, because ElementsAre below accepts exactly one.
      use(file);
      rig.step();
      EXPECT_THAT(rig.warnings(), ElementsAre(HasSubstr(file))) << file;
      EXPECT_TRUE(rig.draw().empty()) << file;
      // Without this the next round would still find the warning of this one.
      rig.forgetWarnings();
    }
  }
};

TEST_F(AssetsTest, DamagedSheets) {
  const auto sheet = [](const std::string& rectangle) {
    return "<sheet><image>good.png</image><frame " + rectangle + ">bad</frame></sheet>";
  };
  // The picture is 40 pixels wide, so x='39' with w='8' would end at 47, outside it. The value
  // 1e30 fits no int.
  expectRefused({sheet("w='-8' h='8'"), sheet("w='nan' h='8'"), sheet("w='8px' h='8'"),
                 sheet("x='39' w='8' h='8'"), sheet("x='1e30' w='8' h='8'"), "<sheet/>"},
                [](const std::string& file) {
                  assets().loadSheet(file);
                  const Frame* frame = assets().findFrame("bad");
                  // A frame without a texture counts as refused, just as no frame at all does.
                  EXPECT_FALSE(frame && frame->texture);
                });
}

TEST_F(AssetsTest, DamagedPicturesAndFonts) {
  expectRefused({"\x89PNG", "\xff\xd8\xff\xe0"}, [&](const std::string& file) {
    scene->addChild(Sprite::create())->setPicture(file);
  });
  // The glyph has a rectangle but names no character.
  expectRefused({"<font><image>good.png</image><glyph w='8' h='8'/></font>"},
                [&](const std::string& file) { scene->addChild(Text::create("12", file)); });
}

TEST_F(AssetsTest, ADamagedTimelineStillReportsItsLastFrame) {
  const auto layer = [](const std::string& members) {
    return R"({"frames": 1, "layers": [{"frame": )" + members + "}]}";
  };
  int unreported = 0;
  // Among the damages are a number where a frame name belongs, an empty list of keys, keys that
  // run backwards from 2 to 1, a value beyond the range of float and a tint above 255.
  expectRefused(
      {R"({"frames": 1e9, "layers": []})", R"({"frames": 0, "layers": []})", layer("3"),
       layer(R"("unknown")"), layer(R"("dot", "x": [])"), layer(R"("dot", "x": [[2, 0], [1, 0]])"),
       layer(R"("dot", "x": 1e300)"), layer(R"("dot", "tint": [256, 0, 0])"),
       layer(R"("dot", "y": )" + std::string(100'000, '[') + std::string(100'000, ']'))},
      [&](const std::string& file) {
        // Counted up for each timeline and down by its callback, so zero at the end means that
        // each refused timeline still reported. A caller that waits for the end of a timeline
        // would hang otherwise.
        ++unreported;
        scene->addChild(Timeline::create(file))->playOnce([&] { --unreported; });
      });
  EXPECT_EQ(unreported, 0);
}

TEST_F(AssetsTest, DamagedParticles) {
  const auto system = [](const std::string& attributes, const std::string& elements) {
    return "<particles burst='1' " + attributes + ">" + elements +
           "<frame>dot</frame><life min='1'/><size start='9'/></particles>";
  };
  // The damages are a huge maximum, an endless rate, a life of zero and a tint with two digits.
  // The extra elements stand ahead of the sound ones in the text.
  expectRefused({system("max='1e9'", ""), system("max='1' rate='inf'", ""),
                 system("max='1'", "<life min='0'/>"), system("max='1'", "<tint>#12</tint>")},
                [&](const std::string& file) { scene->addChild(Particles::create(file)); });
}

TEST_F(AssetsTest, DamagedSkeletons) {
  const auto skeleton = [](const std::string& bones) {
    return R"({"parts": [{"bone": "a", "frame": "dot"}], "animations": {}, "bones": )" + bones +
           "}";
  };
  // In turn: a bone that is its own parent, two bones that are each other's parent, a part whose
  // bone "a" does not exist, and a name used twice. Following parents upwards would never end in
  // the first two.
  expectRefused({skeleton(R"([{"name": "a", "parent": "a"}])"),
                 skeleton(R"([{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}])"),
                 skeleton(R"([{"name": "b"}])"), skeleton(R"([{"name": "a"}, {"name": "a"}])")},
                [&](const std::string& file) {
                  scene->addChild(Skeleton::create(file, "good.atlas"))->playLooped("any");
                });
}

TEST_F(AssetsTest, NoNameLeadsOutOfTheFolder) {
  files.writePicture("outside.png", 8, 8);
  files.writePicture("assets/sub/inside.png", 8, 8);
  // Subfolders are allowed, so the refusals below are about leaving the folder. The file outside
  // does exist, which rules out a plain miss.
  EXPECT_TRUE(assets().picture("sub/inside.png").texture);
  for (const std::string& name : std::vector<std::string>{"../outside.png", "sub/../../outside.png",
                                                          files.path() / "outside.png"}) {
    EXPECT_FALSE(assets().picture(name).texture) << name;
    EXPECT_FALSE(assets().text(name)) << name;
  }
}

TEST_F(AssetsTest, ATimelineIsReadOnceAndFindsFramesThatComeLater) {
  files.write("assets/early.csb", R"({"frames": 9, "layers": [{"frame": "late"}]})");
  // This timeline is never added to the scene; creating it is enough to have the file read.
  Timeline::create("early.csb");
  EXPECT_FALSE(assets().findFrame("late"));
  // Emptied on purpose: a second read would find no layer, and the quad expected below would be
  // missing.
  files.write("assets/early.csb", "");
  files.write("assets/late.plist",
              R"(<sheet><image>good.png</image><frame w="8" h="8">late</frame></sheet>)");
  assets().loadSheet("late.plist");
  scene->addChild(Timeline::create("early.csb"));
  EXPECT_EQ(rig.draw().size(), 1u);
}

TEST_F(AssetsTest, PictureLoadsCompleteInTheNextStepEvenWhenTheyFail) {
  files.writePicture("assets/new.png", 60, 60);
  for (const char* file : {"new.png", "good.png", "missing.png"}) {
    assets().loadPictureAsync(file, [&, file](const Frame& frame) {
      // The callback gets the very frame that picture() hands out, not a copy.
      EXPECT_EQ(&frame, &assets().picture(file));
      note(frame.texture ? frame.name : "blank")();
    });
  }
  // No callback may run inside loadPictureAsync itself, so callers can rely on the code after the
  // call running first.
  EXPECT_EQ(takeDiary(), "");
  rig.step();
  // The callbacks come in the order of the requests, and the failed load reports a frame without a
  // texture.
  EXPECT_EQ(takeDiary(), "new.png good.png blank ");
  EXPECT_THAT(rig.warnings(), ElementsAre(HasSubstr("missing.png")));
}

}  // namespace
}  // namespace engine
