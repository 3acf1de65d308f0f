/*
 * Loads or plays the assets found by file ending in the shipped folder, so that a damaged one
 * fails under its own name. The constructor loads the sheets first, because timelines and particle
 * systems look their frames up by name. The tests then walk one kind of file each and pass what
 * they play to showsAndEnds, which also clears the scene for the next file.
 */
#include "EngineTest.h"
#include "engine/Particles.h"
#include "engine/Skeleton.h"
#include "engine/Timeline.h"
#include "engine/formats/Animations.h"
#include "engine/formats/ParticleData.h"
#include "engine/formats/Sheet.h"

namespace engine {
namespace {

/// Goes through the game's own assets folder, with its sheets loaded.
class ShippedAssetsTest : public testing::Test {
 protected:
  ShippedAssetsTest() {
    stage().runFirstScene(scene);
    // Effects are drawn around their own origin; from the window's corner much of them could fall
    // outside and not be drawn.
    scene->setPosition(stage().windowSize().centre());
    for (const std::string& file : filesEndingIn(".plist")) {
      // Sheets and particle systems share the ending .plist, so only the content tells them apart.
      if (isSheet(file)) assets().loadSheet(file);
    }
  }
  void TearDown() override { EXPECT_THAT(rig.warnings(), testing::IsEmpty()); }

  static std::vector<std::string> filesEndingIn(const std::string& ending) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZEMBROVALIA_ASSETS)) {
      const std::string file = entry.path().lexically_relative(ZEMBROVALIA_ASSETS);
      if (file.ends_with(ending)) files.push_back(file);
    }
    // An empty list would let the loops of the tests pass without checking a single file.
    EXPECT_FALSE(files.empty()) << ending;
    return files;
  }

  static bool isSheet(const std::string& file) {
    // Needs the name of a readable file, because the text is used without asking whether there is
    // one.
    return assets().text(file)->find("<sheet") != std::string::npos;
  }

  /// Plays what is in the scene for five seconds, and answers whether it removed itself by then.
  bool showsAndEnds(const std::string& file) {
    bool shown = false;
    const bool ended = rig.stepUntil(
        [&] {
          // Draws before it looks at the children, so that something short is seen in the same
          // round in which it ends.
          shown = shown || !rig.draw().empty();
          return scene->children().empty();
        },
        300);
    EXPECT_TRUE(shown) << file;
    // Looped things are still here and would otherwise count as shown for the next file.
    scene->removeAllChildren();
    return ended;
  }

  platform::HeadlessRig rig{{.assetsFolder = ZEMBROVALIA_ASSETS}};
  Scene* scene = create<Scene>();
};

TEST_F(ShippedAssetsTest, PicturesAndFontsLoad) {
  for (const char* ending : {".png", ".jpg"}) {
    // The result is not looked at: a picture that fails leaves a warning, which TearDown finds.
    for (const std::string& file : filesEndingIn(ending)) assets().picture(file);
  }
  for (const std::string& file : filesEndingIn(".fnt")) {
    EXPECT_FALSE(assets().font(file).glyphs.frames.empty()) << file;
  }
}

TEST_F(ShippedAssetsTest, TimelinesPlayToTheirEnd) {
  for (const std::string& file : filesEndingIn(".csb")) {
    scene->addChild(Timeline::create(file))->playOnce();
    EXPECT_TRUE(showsAndEnds(file)) << file;
  }
}

TEST_F(ShippedAssetsTest, OneShotParticleSystemsFreeThemselves) {
  for (const std::string& file : filesEndingIn(".plist")) {
    if (isSheet(file)) continue;
    scene->addChild(Particles::create(file));
    // A system with a duration has to be gone within the five seconds, and one without must still
    // be running.
    EXPECT_EQ(showsAndEnds(file), assets().particles(file).duration.has_value()) << file;
  }
}

TEST_F(ShippedAssetsTest, SkeletonsLoop) {
  for (const std::string& file : filesEndingIn(".json")) {
    // A skeleton and its atlas differ only in their ending.
    const std::string atlas = std::filesystem::path(file).replace_extension(".atlas");
    for (const auto& [name, animation] : assets().skeleton(file, atlas).animations) {
      scene->addChild(Skeleton::create(file, atlas))->playLooped(name);
      // A looped animation never removes itself, so an end here would be wrong.
      EXPECT_FALSE(showsAndEnds(file)) << file;
    }
  }
}

}  // namespace
}  // namespace engine
