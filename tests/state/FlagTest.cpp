/*
 * Checks the static helpers of Flag: text splitting, lists, score progress, random numbers, sounds
 * and sprite frames. Some of them read static fields, so a test that depends on such a field sets
 * it just before the call, and the value stays set afterwards. Tests that need a clock, sound
 * output or warnings launch an autoplay::Game and read the result back from it. Two tests run over
 * the same range of sound ids, first for totals and then value by value.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "autoplay/Game.h"
#include "specials/MoveBonus.h"
#include "state/Flag.h"
#include "support/ScratchFolder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Two separators in a row leave an empty piece between them, and one at the end leaves an empty
// last piece.
TEST(Flag, SplitKeepsEmptyPieces) {
  EXPECT_THAT(Flag::split("a____b__", "__"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Flag::split("", ","), ElementsAre(""));
  EXPECT_THAT(Flag::split("ab", ""), ElementsAre("a", "b"));
}

TEST(Flag, ReadsTheIntegerAtTheStartOfAText) {
  // Reading stops at the first character that cannot belong to the number, so "~14" is ignored.
  EXPECT_EQ(Flag::string_int("-12~14"), -12);
  EXPECT_EQ(Flag::string_int(""), -100);
}

TEST(Flag, ListHelpersKeepTheOrder) {
  std::vector list{5, 3, 5, 1, 3};
  Flag::removeSame(list);
  EXPECT_THAT(list, ElementsAre(5, 3, 1));
  EXPECT_EQ(Flag::getIndexOfList(list, 1), 2);
  EXPECT_EQ(Flag::getIndexOfList(list, 4), -1);
  // Two passes give back the same three cells in ascending order, although they went in as 80, 0,
  // 7.
  EXPECT_THAT(Flag::getVisibleList(Flag::getVisibleList({80, 0, 7})), ElementsAre(0, 7, 80));
}

// The bar's step depends on where it stood: 50 more points take it from 0.3 to 0.3125, but the
// next 50 from 0.3125 to 0.4625. The same score also gives 0.6625 or 0.85 depending on the bonus
// runs.
TEST(Flag, TheScoreProgressGoesByTheSegmentItWasIn) {
  const struct {
    float before;
    int score;
    int bonusRuns;
    float after;
    int stars;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {0, 1200, 0, 0.3f, 1},
      {0.3f, 1250, 0, 0.3125f, 1},
      {0.3125f, 1300, 0, 0.4625f, 1},
      {0.65f, 3000, 0, 0.6625f, 2},
      {0.65f, 3000, 1, 0.85f, 2},
      {0.91f, 3200, 0, 0.95f, 3},
      {0.91f, 3200, 1, 1, 3},
  };
  Flag::FLAG_SCORE_TARGET = 1000;
  for (const auto& [before, score, bonusRuns, after, stars] : cases) {
    SCOPED_TRACE(testing::Message() << before << ", " << score);
    // The previous progress is an input as well, so every row sets it anew instead of going on
    // from the row before.
    Flag::userprog = before;
    Flag::FLAG_SCORE_USER = score;
    MoveBonus::TIMES = bonusRuns;
    EXPECT_FLOAT_EQ(Flag::getUserProg(), after);
    EXPECT_EQ(Flag::getStarRate(), stars);
  }
}

TEST(Flag, RandomValuesAreSeededFromTheClockOnEveryCall) {
  autoplay::Game game({});
  srand48(7);
  // Repeats by hand what getRandom is expected to do: draw once, add the clock's seconds, seed
  // with the sum and draw again. Seeding with 7 before both runs makes that first draw the same.
  srand48(game.clock.calendarSeconds() + lrand48());
  const long expected = lrand48() % 1000;
  srand48(7);
  EXPECT_EQ(Flag::getRandom(1000), expected);
}

TEST(Flag, EverySoundIdPlaysAFileThatExistsUnlessSoundIsOff) {
  autoplay::Game game({});
  const auto playAll = [&](bool soundOn) {
    Flag::flag_en_sound = soundOn;
    // Leaves only the effects of this pass in the list. The ids run one past each end of the table
    // in the next test, to cover values without a sound.
    game.audio.forgetEffects();
    for (int id = -1; id <= 41; ++id) Flag::playSound(static_cast<SoundId>(id));
    return game.audio.effects();
  };
  EXPECT_THAT(playAll(false), testing::IsEmpty());
  std::set<std::string> files;
  for (const auto& effect : playAll(true)) {
    files.insert(effect.file);
    EXPECT_TRUE(std::filesystem::exists(ZEMBROVALIA_ASSETS "/" + effect.file)) << effect.file;
  }
  EXPECT_EQ(game.audio.effects().size(), 36);
  // Three files serve two ids each (cream3, iceboom2 and kingboom), hence 36 effects but 33 files.
  EXPECT_EQ(files.size(), 33);
}

TEST(Flag, EachSoundIdHasItsFilePitchPanAndGain) {
  using Sound = std::tuple<int, std::string, float, float, float>;
  // The file is named without "msc_" and ".ogg".
  const Sound table[] = {
      {0, "button", 1, .4f, 1},
      {1, "commonboom", 1, .4f, 1},
      {2, "king", 1, .4f, 1},
      {3, "changefour", 1, 0, 1},
      {5, "changefive", 1, 0, 1},
      {6, "cream1", 1, .4f, .05f},
      {7, "cream3", 1, .4f, .05f},
      {8, "cream3", 1, .4f, .05f},
      {9, "iceboom1", 1, .4f, .15f},
      {10, "iceboom2", 1, .4f, .1f},
      {11, "thunder", 1, 0, 1},
      {12, "bomb_blast", 1, .4f, .5f},
      {13, "hengshu", 1, .4f, .6f},
      {14, "brickthrow", 1, 0, 1},
      {16, "fruit_arrive", 1, 0, 1},
      {17, "unswap", 1, 0, 1},
      {18, "great", 1, .4f, .6f},
      {19, "virus", 1, .4f, .2f},
      {20, "boxmove", 1, .4f, .6f},
      {21, "fail", 1, 0, 1},
      {22, "win", 1, 0, 1},
      {23, "virus_new", 1, .4f, .5f},
      {24, "kingboom", 1, .4f, .25f},
      {26, "movebonus", 1, .4f, .5f},
      {27, "chuansong", .8f, .2f, .05f},
      {28, "kingboom", 1, .4f, .2f},
      {29, "nomorematch", 1, .4f, .2f},
      {31, "commonboomX", 1, .4f, .6f},
      {32, "kingcommon", 1, .4f, .6f},
      {33, "moveable", 1, .4f, .6f},
      {34, "lock_throw", 1, .4f, .2f},
      {35, "lockboom", 1, .4f, .2f},
      {36, "kingstart", 1, 0, 1},
      {38, "kingplus", 1, 0, 1},
      {39, "iceboom2", 1, .4f, .05f},
      {40, "gift", 1, 0, 1},
  };
  std::vector<Sound> expected;
  for (auto [id, name, pitch, pan, gain] : table) {
    expected.emplace_back(id, "msc_" + name + ".ogg", pitch, pan, gain);
  }
  autoplay::Game game({});
  Flag::flag_en_sound = true;
  std::vector<Sound> played;
  // An id that plays nothing adds no entry, so the gaps in the table, such as 4 and 15, are
  // checked to be silent. The comparison is ordered, so the table must stay sorted by id.
  for (int id = -1; id <= 41; ++id) {
    game.audio.forgetEffects();
    Flag::playSound(static_cast<SoundId>(id));
    for (const auto& [file, pitch, pan, gain] : game.audio.effects()) {
      played.emplace_back(id, file, pitch, pan, gain);
    }
  }
  EXPECT_THAT(played, testing::ElementsAreArray(expected));
}

TEST(Flag, AMissingFrameGivesNullAndAWarning) {
  autoplay::Game game({});
  EXPECT_EQ(Flag::getSprite("nothing.png"), nullptr);
  // The second request for the same name must not add a second warning.
  EXPECT_EQ(Flag::getSprite("nothing.png"), nullptr);
  EXPECT_THAT(game.warnings(), ElementsAre("nothing.png is nil."));
}

TEST(Flag, AMissingOrDamagedSheetWarnsOnceForEachOfItsFrames) {
  const std::string candies = "zembrovalia-vorna-yuansu.plist";
  for (const char* damaged : {"", "not a sheet"}) {
    SCOPED_TRACE(*damaged ? "damaged" : "missing");
    // Declared before the game, so that the folder is removed only after the game has been
    // destroyed.
    const ScratchFolder assets;
    // The sheet must not be linked: writing to it through a link would overwrite the real asset.
    assets.linkFilesOf(ZEMBROVALIA_ASSETS, candies);
    if (*damaged) assets.write(candies, damaged);

    autoplay::Game game({.assetsFolder = assets.path()});
    // The second level asks for the candy frames again, which gives a repeated warning the chance
    // to show up.
    for (const int level : {1, 2}) game.enter({1, level}, 1);
    const std::vector<std::string>& warnings = game.warnings();
    EXPECT_THAT(warnings, Contains(HasSubstr(candies)));
    EXPECT_THAT(warnings, Contains("candy0.png is nil."));
    // A set drops duplicates, so equal sizes mean that no warning came twice.
    EXPECT_EQ(std::set(warnings.begin(), warnings.end()).size(), warnings.size())
        << testing::PrintToString(warnings);
  }
}

}  // namespace
