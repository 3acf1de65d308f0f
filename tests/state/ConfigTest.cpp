#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/AssetFolder.h"
#include "game/GameScene.h"
#include "platform/headless/HeadlessRig.h"
#include "state/Config.h"
#include "state/Flag.h"
#include "support/ScratchFolder.h"

namespace {

using Ints = std::vector<int>;
using Points = std::vector<Vec2>;

const std::string kPlainLine =
    "20#0,0#0#9,0,0,0,0#0,0#0__888#888#888#888#888#888#888#888#888#888#888__#__Color5__xxx__xxx__"
    "xxx__xxx__xxx";
const std::string kFullLine =
    "90#1,1#700#1,2,3,4,5#6,7#8__3~6,10,3#7~9#888#888#888#888#888#888#888#40#888#888#888__0~2,80__"
    "Color4__72~74__4__(12,57)&(30,75)__[10,11,10&20]__(40,15)";
/// Without ice, so that every goal counts; each can just be met.
const std::string kGoalLine =
    "30#0,0#0#0,0,0,0,0#1,0#2__888#888#888#40,41#888#888#888#888#888#888#888__#__Color3__72~74__"
    "xxx__(12,57)&(30,75)__xxx__xxx";

Ints flat(const Points& points) {
  Ints values;
  for (const Vec2 point : points) {
    values.insert(values.end(), {static_cast<int>(point.x), static_cast<int>(point.y)});
  }
  return values;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

/// The hidden cells of a board that shows only these.
std::string allBut(std::initializer_list<int> shown) {
  std::string hidden;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (std::ranges::find(shown, cell) == shown.end()) {
      hidden += (hidden.empty() ? "" : ",") + std::to_string(cell);
    }
  }
  return hidden;
}

class ConfigTest : public testing::Test {
 protected:
  ~ConfigTest() override { GameScene::GAME_CHARPTER = GameScene::GAME_LEVEL = 1; }

  /// Makes `line` level 2 of the chapter, and that the level being played.
  static void play(int chapter, const std::string& line, const std::string& lineEnd = "\n") {
    engine::assets().overrideText("newdata_" + std::to_string(chapter - 1) + ".txt",
                                  kPlainLine + lineEnd + line + lineEnd);
    GameScene::GAME_CHARPTER = chapter;
    GameScene::GAME_LEVEL = 2;
  }

  /// Calls every reader and counts what they found.
  static std::size_t readEverything(int chapter, int level) {
    Ints down, right;
    Config::setBorderList(down, right);
    Config::setColorSize(chapter, level);
    return down.size() + right.size() + Config::getDataForLevel(level, SEGMENT_CREAM).size() +
           Config::getDataBarrier(level, BARRIER_ICE_XIA).size() +
           Config::getDataInvisible(level).size() + Config::getFruitXXXList(chapter, level).size() +
           Config::getDisTopList(chapter, level).size() +
           Config::getChuanList(chapter, level).size() +
           Config::getBombTimerList(chapter, level).size();
  }

  platform::HeadlessRig rig;
};

TEST_F(ConfigTest, ReadsEveryFieldWhateverTheLineEnd) {
  for (const char* lineEnd : {"\n", "\r\n", " \n", " \t\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    play(4, kFullLine, lineEnd);
    EXPECT_FALSE(Config::check(4, 2));
    EXPECT_EQ(Config::getDataForLevel(2, SEGMENT_LIMIT), Ints{90});
    EXPECT_EQ(Config::getDataForLevel(2, SEGMENT_COLORS), (Ints{1, 2, 3, 4, 5}));
    EXPECT_EQ(Config::getDataForLevel(2, SEGMENT_MODES), (Ints{1, 1}));
    EXPECT_EQ(Config::getDataBarrier(2, BARRIER_ICE_XIA), (Ints{3, 4, 5, 6, 10}));
    EXPECT_EQ(Config::getDataBarrier(2, BARRIER_ICE_SHANG), (Ints{7, 8, 9}));
    EXPECT_EQ(Config::getDataBarrier(2, BARRIER_LOCK), Ints{kNoCell});
    EXPECT_EQ(Config::getDataBarrier(2, BARRIER_MOVEABLE), Ints{40});
    EXPECT_EQ(Config::getDataInvisible(2), (Ints{0, 1, 2, 80}));
    EXPECT_EQ(Config::getFruitXXXList(4, 2), (Ints{72, 73, 74}));
    EXPECT_EQ(Config::getDisTopList(4, 2), Ints{4});
    EXPECT_EQ(Config::getChuanList(4, 2), (Points{{12, 57}, {30, 75}}));
    EXPECT_EQ(Config::getBombTimerList(4, 2), (Points{{40, 15}}));
    EXPECT_EQ(Config::getBombTimerList(4, 1), Points{});
    Config::setColorSize(4, 2);
    EXPECT_EQ(Flag::XX_SIZE, 4);
  }
}

TEST_F(ConfigTest, ReadsEveryNumberThatTheGameCanTake) {
  const struct {
    const char* sound;
    const char* written;
    Ints (*read)();
    Ints wanted;
  } cases[] = {
      {"90#", "+90 #", [] { return Config::getDataForLevel(2, SEGMENT_LIMIT); }, {90}},
      {"90#", "0#", [] { return Config::getDataForLevel(2, SEGMENT_LIMIT); }, {0}},
      {"90#",
       "1073741823#",
       [] { return Config::getDataForLevel(2, SEGMENT_LIMIT); },
       {1073741823}},
      {"1,2,3,4,5",
       "1, 2,3 ,+4,5,-6",
       [] { return Config::getDataForLevel(2, SEGMENT_COLORS); },
       {1, 2, 3, 4, 5, -6}},
      {"#8__",
       "#2147483647__",
       [] { return Config::getDataForLevel(2, SEGMENT_CREAM); },
       {2147483647}},
      {"3~6,10,3",
       "3 ~ +6, 10",
       [] { return Config::getDataBarrier(2, BARRIER_ICE_XIA); },
       {3, 4, 5, 6, 10}},
      {"7~9#888", "7~9# +888 ", [] { return Config::getDataBarrier(2, BARRIER_LOCK); }, {kNoCell}},
      {"Color4",
       "Color 4 ",
       [] {
         Config::setColorSize(4, 2);
         return Ints{Flag::XX_SIZE};
       },
       {4}},
      {"(12,57)&(30,75)",
       " ( 12 , +57 ) &(30.9,75.0)",
       [] { return flat(Config::getChuanList(4, 2)); },
       {12, 57, 30, 75}},
      {"(12,57)&(30,75)",
       "(57,75)&(12,57)",
       [] { return flat(Config::getChuanList(4, 2)); },
       {57, 75, 12, 57}},
      {"(40,15)", "(40.5, 0)", [] { return flat(Config::getBombTimerList(4, 2)); }, {40, 0}},
      {"(40,15)",
       "(40.99999999,14.9999999)",
       [] { return flat(Config::getBombTimerList(4, 2)); },
       {41, 15}},
      {"(40,15)",
       "(40,16777216)",
       [] { return flat(Config::getBombTimerList(4, 2)); },
       {40, 16777216}},
      {"[10,11,10&20]",
       "[ 10, 11,10 & +20 ]",
       [] {
         Ints down, right;
         Config::setBorderList(down, right);
         down.insert(down.end(), right.begin(), right.end());
         return down;
       },
       {10, 11, 20}},
  };
  for (const auto& [sound, written, read, wanted] : cases) {
    SCOPED_TRACE(std::string(sound) + " -> " + written);
    play(4, replaced(kFullLine, sound, written));
    const auto fault = Config::check(4, 2);
    EXPECT_FALSE(fault) << fault->reason;
    EXPECT_EQ(read(), wanted);
  }
}

TEST_F(ConfigTest, AByteOrderMarkIsNoPartOfTheFirstLine) {
  engine::assets().overrideText("newdata_3.txt", "\xEF\xBB\xBF" + kFullLine + "\n");
  GameScene::GAME_CHARPTER = 4;
  EXPECT_FALSE(Config::check(4, 1));
  EXPECT_EQ(Config::getDataForLevel(1, SEGMENT_LIMIT), Ints{90});
}

TEST_F(ConfigTest, WallsReplaceTheListsUnlessThereAreNone) {
  const struct {
    const char* walls;
    Ints down, right;
  } cases[] = {
      {"[10,11,10&20]", {10, 11}, {20}},
      {"[&20]", {}, {20}},
      {"[ &20]", {}, {20}},
      {"[10&]", {10}, {}},
      {"xxx", {1}, {2}},
  };
  for (const auto& [walls, wantedDown, wantedRight] : cases) {
    SCOPED_TRACE(walls);
    play(2, replaced(kFullLine, "[10,11,10&20]", walls));
    EXPECT_FALSE(Config::check(2, 2));
    Ints down{1}, right{2};
    Config::setBorderList(down, right);
    EXPECT_EQ(down, wantedDown);
    EXPECT_EQ(right, wantedRight);
  }
}

TEST_F(ConfigTest, ACellListedAgainReadsAsOnce) {
  std::string exits = "76";
  for (int repeat = 0; repeat < 100000; ++repeat) exits += ",72~76";
  play(4, replaced(replaced(replaced(replaced(replaced(kFullLine, "3~6,10,3", "3~6,10,3,5~7"),
                                              "0~2,80", "80,0~2,80,1"),
                                     "72~74", exits),
                            "__4__", "__4,4,3~4__"),
                   "(40,15)", "(40,15)&(41,3)&(40,7)"));
  const auto fault = Config::check(4, 2);
  EXPECT_FALSE(fault) << fault->reason;
  EXPECT_EQ(Config::getDataBarrier(2, BARRIER_ICE_XIA), (Ints{3, 4, 5, 6, 10, 7}));
  EXPECT_EQ(Config::getDataInvisible(2), (Ints{80, 0, 1, 2}));
  EXPECT_EQ(Config::getFruitXXXList(4, 2), (Ints{76, 72, 73, 74, 75}));
  EXPECT_EQ(Config::getDisTopList(4, 2), (Ints{4, 3}));
  // A timer set again replaces the first.
  EXPECT_EQ(Config::getBombTimerList(4, 2), (Points{{41, 3}, {40, 7}}));
}

TEST_F(ConfigTest, BombTimersAreNotReadBeforeTheLastChapter) {
  play(3, kFullLine);
  EXPECT_EQ(Config::getBombTimerList(3, 2), Points{});
  play(3, replaced(kFullLine, "(40,15)", "(oops"));
  EXPECT_FALSE(Config::check(3, 2));
}

TEST_F(ConfigTest, RefusesADamagedLineAndStillReadsItSafely) {
  const struct {
    const char* sound;
    const char* damaged;
    LevelField field;
  } cases[] = {
      {"90#", "-1#", FIELD_GOALS},
      {"90#", "1073741824#", FIELD_GOALS},
      {"90#", "99999999999#", FIELD_GOALS},
      {"#1,1#", "#2,1#", FIELD_GOALS},
      {"1,2,3,4,5", "1,2,3,4", FIELD_GOALS},
      {"6,7", "6,-7", FIELD_GOALS},
      {"#8__", "__", FIELD_GOALS},
      {"#8__", "#8 9__", FIELD_GOALS},
      {"#8__", "#8,__", FIELD_GOALS},
      {"#888#888__", "#888__", FIELD_BARRIERS},
      {"3~6", "3~2147483647", FIELD_BARRIERS},
      {"3~6", "3~888", FIELD_BARRIERS},
      {"3~6", "3.0~6", FIELD_BARRIERS},
      {"#40#", "##", FIELD_BARRIERS},
      {"#40#", "#4o#", FIELD_BARRIERS},
      {"0~2,80", "0~2,81", FIELD_HIDDEN},
      {"0~2,80", "888", FIELD_HIDDEN},
      {"Color4", "Color2", FIELD_COLORS},
      {"Color4", "Color6", FIELD_COLORS},
      {"Color4", "", FIELD_COLORS},
      {"72~74", "-2000000000~74", FIELD_FRUIT_EXITS},
      {"72~74", "74~72", FIELD_FRUIT_EXITS},
      {"__4__", "__xx__", FIELD_CLOSED_TOPS},
      {"(30,75)", "(30)", FIELD_PORTALS},
      {"(30,75)", "(30,1e99)", FIELD_PORTALS},
      {"(30,75)", "(30,75,1)", FIELD_PORTALS},
      {"&20]", "]", FIELD_WALLS},
      {"&20]", "&20~22]", FIELD_WALLS},
      {"(40,15)", "(40,-1)", FIELD_BOMB_TIMERS},
      {"(40,15)", "(40,16777217)", FIELD_BOMB_TIMERS},
      {"__(40,15)", "", FIELD_BOMB_TIMERS},
  };
  for (const auto& [sound, damaged, field] : cases) {
    SCOPED_TRACE(std::string(sound) + " -> " + damaged);
    play(4, replaced(kFullLine, sound, damaged));
    const auto fault = Config::check(4, 2);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, field);
    EXPECT_LT(readEverything(4, 2), 100u);
  }
}

TEST_F(ConfigTest, WhatIsMissingIsRefusedAndReadsAsEmpty) {
  play(4, kFullLine);
  for (const auto& [chapter, level] : {std::pair{4, 3}, {4, 4}, {4, 0}, {9, 1}}) {
    GameScene::GAME_CHARPTER = chapter;
    GameScene::GAME_LEVEL = level;
    EXPECT_TRUE(Config::check(chapter, level));
    EXPECT_EQ(readEverything(chapter, level), 0u);
  }
  for (std::size_t length = 0; length < kFullLine.size(); ++length) {
    play(4, kFullLine.substr(0, length));
    EXPECT_TRUE(Config::check(4, 2)) << length;
    EXPECT_LT(readEverything(4, 2), 100u);
  }
}

TEST_F(ConfigTest, TheErrorNamesFileLineAndField) {
  using namespace std::string_literals;
  const std::string kSecondFruitLine = replaced(kGoalLine, "#1,0#", "#0,1#");
  const struct {
    const std::string& line;
    const char* sound;
    std::string damaged;
    const char* error;
  } cases[] = {
      {kFullLine, "#40#", "#81#",
       "newdata_1.txt, line 2, field 1 (obstacles): group 9: cell \"81\" is outside 0 to 80"},
      {kFullLine, "__0~2,80__", "__0~2,80~0__",
       "newdata_1.txt, line 2, field 2 (hidden cells): \"80~0\" is a reversed range"},
      {kFullLine, "Color4", "Col\0or4"s,
       "newdata_1.txt, line 2, field 3 (colours): \"Col\\x00or4\" is not a colour count"},
      {kFullLine, "Color4", "Col\tor4\x7f",
       "newdata_1.txt, line 2, field 3 (colours): \"Col\\x09or4\\x7f\" is not a colour count"},
      {kFullLine, "Color4", "Col or~4\x80\xff",
       "newdata_1.txt, line 2, field 3 (colours): \"Col or~4\\x80\\xff\" is not a colour count"},
      {kFullLine, "Color4", "Color\xff"s + "5",
       "newdata_1.txt, line 2, field 3 (colours): \"\\xff5\" is not a number"},
      {kGoalLine, "#0,0,0,0,0#1,0#", "#1,2,3,4,0#0,0#",
       "newdata_1.txt, line 2, field 0 (goals): segment 3: colour 3 is asked for, but a level of 3 "
       "colours deals none"},
      {kGoalLine, "#0,0,0,0,0#1,0#", "#0,4,0,0,0#1,0#",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for beside colours, but "
       "fruit enters only where no colour is asked for"},
      {kGoalLine, "72~74", "xxx",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for, but no fruit exit "
       "is on the board"},
      // The second kind of fruit alone.
      {kSecondFruitLine, "#0,0,0,0,0#", "#0,0,1,0,0#",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for beside colours, but "
       "fruit enters only where no colour is asked for"},
      {kSecondFruitLine, "72~74", "xxx",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for, but no fruit exit "
       "is on the board"},
      {kGoalLine, "__#__", "__72~74__",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for, but no fruit exit "
       "is on the board"},
      {kGoalLine, "#888__#__", "#72~74__#__",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for, but a shooter "
       "stands on every fruit exit"},
      {kGoalLine, "74__xxx", "74__0~8",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for, but no top takes "
       "new candies"},
      {kGoalLine, "#888__#__Color3__72~74__xxx", "#8__#__Color3__72~74__0~7",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for, but no top takes "
       "new candies"},
      // Its portal alone feeds it.
      {kGoalLine, "xxx__(12,57)&(30,75)", "0~7__(12,57)&(30,75)&(40,8)",
       "newdata_1.txt, line 2, field 0 (goals): segment 4: fruit is asked for, but no top takes "
       "new candies"},
      // The portal's ends are checked first: a top fed only from a hidden cell is its fault.
      {kGoalLine, "#__Color3__72~74__xxx__(12,57)&(30,75)",
       "40__Color3__72~74__0~7__(12,57)&(30,75)&(40,8)",
       "newdata_1.txt, line 2, field 6 (portals): \"(40,8)\" starts on a hidden cell"},
      {kGoalLine, "#2__", "#3__",
       "newdata_1.txt, line 2, field 0 (goals): segment 5: the goal asks for more cream (3) than "
       "the board has (2)"},
      {kGoalLine, "888#40,41", "41#40,41",
       "newdata_1.txt, line 2, field 0 (goals): segment 5: the goal asks for more cream (2) than "
       "the board has (1)"},
      {kGoalLine, "__#__", "__40__",
       "newdata_1.txt, line 2, field 0 (goals): segment 5: the goal asks for more cream (2) than "
       "the board has (1)"},
      {kGoalLine, "__#__", "__12__",
       "newdata_1.txt, line 2, field 6 (portals): \"(12,57)\" starts on a hidden cell"},
      {kGoalLine, "__#__", "__75__",
       "newdata_1.txt, line 2, field 6 (portals): \"(30,75)\" ends on a hidden cell"},
      {kGoalLine, "(30,75)", "(30,30.5)",
       "newdata_1.txt, line 2, field 6 (portals): \"(30,30.5)\" leads into its own cell"},
      {kGoalLine, "(30,75)", "(12,75)",
       "newdata_1.txt, line 2, field 6 (portals): \"(12,75)\" is a second portal out of cell 12"},
      {kGoalLine, "(30,75)", "(30,57)",
       "newdata_1.txt, line 2, field 6 (portals): \"(30,57)\" is a second portal into cell 57"},
  };
  for (const auto& [line, sound, damaged, error] : cases) {
    SCOPED_TRACE(damaged);
    play(2, line);
    ASSERT_FALSE(Config::check(2, 2));
    play(2, replaced(line, sound, damaged));
    rig.forgetWarnings();
    Config::report(2, 2, Config::check(2, 2).value());
    ASSERT_EQ(rig.warnings().size(), 1u);
    EXPECT_TRUE(rig.warnings()[0].ends_with(error)) << rig.warnings()[0];
  }
}

TEST_F(ConfigTest, TakesGoalsThatTheBoardCanStillMeet) {
  const struct {
    const char* sound;
    const char* changed;
  } cases[] = {
      // Then the ice decides, with the score, whichever its layer.
      {"0,0,0,0,0#1,0#2__888#888", "1,2,3,4,0#1,0#2__50#888"},
      {"0,0,0,0,0#1,0#2__888#888", "1,2,3,4,0#1,0#2__888#50"},
      {"#888__#__", "#72,73__#__"},
      // The lock is placed and the shooter is not.
      {"__888#888#888#40,41#888#888#888#888#888#888#888",
       "__888#888#74#40,41#888#888#888#888#888#888#72~74"},
      {"74__xxx", "74__0~7"},
      // New candies enter a top that starts a portal, and ride it.
      {"xxx__(12,57)&(30,75)", "0~7__(12,57)&(30,75)&(41,8)&(8,40)"},
  };
  for (const auto& [sound, changed] : cases) {
    SCOPED_TRACE(changed);
    play(2, replaced(kGoalLine, sound, changed));
    const auto fault = Config::check(2, 2);
    EXPECT_FALSE(fault) << fault->reason;
  }
}

TEST_F(ConfigTest, RefusesFruitThatCanReachNoExit) {
  const struct {
    const char* fruit;
    const char* exits;
    const char* portals;
    const char* walls;
    bool refused;
    const char* shooters = "888";
    const char* hidden = "#";
    const char* closedTops = "xxx";
  } cases[] = {
      // Walls above, left and right of an exit in the bottom row: nothing falls, slides or is
      // swapped into it.
      {"1,0", "76", "xxx", "[67&75,76]", true},
      {"0,1", "76", "xxx", "[67&75,76]", true},
      {"1,0", "76", "(58,76)", "[67&75,76]", false},
      {"1,0", "76", "xxx", "[&75,76]", false},
      // Fruit slides in past the shooter, since one wall alone never stops a slide.
      {"1,0", "76", "xxx", "[&75,76]", false, "67"},
      // In the middle: swapped up from below, falling in from above, sliding in from the left.
      {"1,0", "40", "xxx", "[31&39,40]", false},
      {"1,0", "40", "xxx", "[40&39,40]", false},
      {"1,0", "40", "xxx", "[31,40&40]", false},
      // Nothing is swapped with a shooter or a hidden cell.
      {"1,0", "40", "xxx", "[31&39,40]", true, "49"},
      {"1,0", "40", "xxx", "[31&39,40]", true, "888", "49"},
      // The refill drops fruit under its top past a wall, unless the top is closed.
      {"1,0", "13", "xxx", "[4,13&12,13]", false},
      {"1,0", "13", "xxx", "[4,13&12,13]", true, "888", "#", "4"},
      // Nor into a hidden cell under it, from which it would fall on.
      {"1,0", "22", "xxx", "[22&12,13,21,22]", true, "888", "13"},
  };
  for (const auto& [fruit, exits, portals, walls, refused, shooters, hidden, closedTops] : cases) {
    const std::string line = "50#0,0#0#0,0,0,0,0#" + std::string(fruit) +
                             "#0__888#888#888#888#888#888#888#888#888#888#" + shooters + "__" +
                             hidden + "__Color5__" + exits + "__" + closedTops + "__" + portals +
                             "__" + walls + "__xxx";
    SCOPED_TRACE(line);
    play(2, line);
    const auto fault = Config::check(2, 2);
    if (!refused) {
      EXPECT_FALSE(fault) << fault->reason;
      continue;
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, FIELD_GOALS);
    EXPECT_EQ(fault->reason,
              "segment 4: fruit is asked for, but it can reach no fruit exit from any top where it "
              "enters");
  }
}

TEST_F(ConfigTest, FruitIsSwappedOnlyAsTheGameSwapsIt) {
  const std::string kFruit = "40#0,0#0#0,0,0,0,0#9,0#0__";
  const std::string kNoObstacles = "888#888#888#888#888#888#888#888#888#888#888";
  const std::string kCreamOn40 = "888#888#888#888#888#888#888#40#888#888#888";
  const std::string kPocket =
      "__5,6,7,8,12,22,31,40,49,58,67,76__Color4__77,78,79,80__14,15,16,17__xxx__[4,13,14&4]__xxx";
  const struct {
    std::string line;
    bool refused;
  } cases[] = {
      // Walls above, left and right of the exit: once the cream or the virus goes, nothing falls,
      // slides or is swapped into it, since no candy can stand there for the fruit to trade with.
      {kFruit + kCreamOn40 + "__#__Color4__40__xxx__xxx__[31&39,40]__xxx", true},
      {kFruit +
           "888#888#888#888#888#888#888#888#40#888#888__#__Color4__40__xxx__xxx__[31&39,40]__xxx",
       true},
      {kFruit + "888#888#888#888#888#888#888#4#888#888#888__#__Color4__4__4__xxx__[&3,4]__xxx",
       true},
      // A candy there at the start can still be traded for the fruit below, and a fall or a portal
      // can put one there again.
      {kFruit + kNoObstacles + "__#__Color4__40__xxx__xxx__[31&39,40]__xxx", false},
      {kFruit + kNoObstacles + "__#__Color4__4__4__xxx__[&3,4]__xxx", false},
      {kFruit + kCreamOn40 + "__#__Color4__40__xxx__xxx__[&39,40]__xxx", false},
      {kFruit + kCreamOn40 + "__#__Color4__40__xxx__(2,40)__[31&39,40]__xxx", false},
      // The candy that takes the fruit's place lines up with candies that only a fall brings, or
      // only the refill.
      {kFruit + "888#888#888#888#888#888#888#47,48,50,51,58#888#888#888__#__Color4__40__xxx__xxx__"
                "[31&39,40]__xxx",
       false},
      {kFruit +
           "888#888#888#888#888#888#888#20,21,23,24#888#888#888__0~3,5~12,14~17,31__Color4__13__"
           "4__xxx__[4&]__xxx",
       false},
      // A lock holds its candy, and a box covers one until it jumps on.
      {kFruit +
           "888#888#40#888#888#888#888#888#888#888#888__#__Color4__40__xxx__xxx__[31&39,40]__xxx",
       false},
      {kFruit +
           "888#888#888#888#888#888#888#888#888#40#888__#__Color4__40__xxx__xxx__[31&39,40]__xxx",
       false},
      // The refill drops fruit onto 13, from where it reaches the exits only by a swap with 14; but
      // no line of three runs through 13 without 14, until 12 is on the board.
      {kFruit + kNoObstacles + kPocket, true},
      {kFruit + kNoObstacles + replaced(kPocket, "8,12,22", "8,22"), false},
      // Even when 12 takes a candy only from the refill, once the cream on it and above it goes.
      {kFruit + "888#888#888#888#888#888#888#3,12#888#888#888" +
           replaced(kPocket, "8,12,22", "8,22"),
       false},
      // The only open top, 17, has hidden cells above and below it and a wall on its left: fruit
      // that enters there goes nowhere.
      {"50#0,0#0#0,0,0,0,0#1,0#0__" + kNoObstacles + "__8,26__Color5__76__0~7__xxx__[17&16]__xxx",
       true},
      // A hidden top lets in no fruit, even over a closed top with a way to the exit.
      {"50#0,0#0#0,0,0,0,0#1,0#0__" + kNoObstacles +
           "__8__Color5__80__0~6,17__xxx__[&7,16,25,34,43,52,61,70,79]__xxx",
       true},
      // Nor does the refill drop it into the shooter's cell under a top.
      {"50#0,0#0#0,0,0,0,0#1,0#0__888#888#888#888#888#888#888#888#888#888#17__#__Color5__76__0~7__"
       "xxx__[8&7]__xxx",
       true},
  };
  for (const auto& [line, refused] : cases) {
    SCOPED_TRACE(line);
    play(2, line);
    const auto fault = Config::check(2, 2);
    EXPECT_EQ(fault.has_value(), refused) << (fault ? fault->reason : "");
    if (!fault || !refused) continue;
    EXPECT_EQ(fault->field, FIELD_GOALS);
    EXPECT_EQ(fault->reason,
              "segment 4: fruit is asked for, but it can reach no fruit exit from any top where it "
              "enters");
  }
}

TEST(ConfigFile, NoFieldIsBlamedForAMissingLineOrAFileThatCannotBeRead) {
  constexpr std::size_t kLongest = engine::AssetFolder::kLongestText;
  const ScratchFolder folder;
  const std::string line = kPlainLine + "\n";
  folder.write("newdata_0.txt", line + std::string(kLongest - line.size(), '\n'));
  folder.write("newdata_1.txt", line + std::string(kLongest - line.size() + 1, '\n'));
  platform::HeadlessRig rig({.assetsFolder = folder.path()});
  EXPECT_FALSE(Config::check(1, 1));

  const struct {
    int chapter;
    int level;
    const char* error;
  } cases[] = {
      {1, 2, "newdata_0.txt, line 2: the line is missing"},
      {2, 1,
       "newdata_1.txt, line 1: the file is too large: it may hold 4 MiB (4194304 bytes) at most"},
      {3, 47, "newdata_2.txt, line 47: the file is missing"},
  };
  for (const auto& [chapter, level, error] : cases) {
    rig.forgetWarnings();
    Config::report(chapter, level, Config::check(chapter, level).value());
    ASSERT_EQ(rig.warnings().size(), 1u);
    EXPECT_TRUE(rig.warnings()[0].ends_with(error)) << rig.warnings()[0];
  }
}

TEST_F(ConfigTest, RefusesAPortalThatACandyCanFallBackInto) {
  // Every cell but those of the fourth column.
  const std::string column = "0~2,4~11,13~20,22~29,31~38,40~47,49~56,58~65,67~74,76~80";
  // The fifth column: a candy that comes out on 3 can reach 72 on its left only by sliding.
  const std::string fifth = "4,13,22,31,40,49,58,67,76";
  const struct {
    std::string hidden;
    const char* portals;
    const char* walls;
    const char* loopsAt;
    std::map<int, const char*> obstacles{};
    const char* closedTops = "xxx";
  } cases[] = {
      {"#", "(12,57)&(30,75)", "xxx", nullptr},
      {"#", "(75,30)", "xxx", "(75,30)"},
      // The wall under 66 leaves 75 to be filled by a slide, but it takes two walls round each way
      // in to stop one.
      {"#", "(75,29)", "[66&74,75]", nullptr},
      {"#", "(75,29)", "[66&75]", "(75,29)"},
      // A candy slides only into a cell that nothing may be falling into from above, unless a
      // box may come to stand over it.
      {"#", "(64,45)", "[45&]", nullptr},
      {"#", "(64,45)", "[45&]", "(64,45)", {{BARRIER_MOVEABLE, "80"}}},
      {"1", "(10,36)&(80,10)&(73,65)", "xxx", nullptr},
      {column, "(75,30)", "xxx", "(75,30)"},
      {column, "(75,30)", "xxx", nullptr, {{BARRIER_VIRUS_SHOOTER, "48"}}},
      {column, "(75,30)", "xxx", nullptr, {{BARRIER_VIRUS_SHOOTER, "30"}}},
      // No shooter is put on ice.
      {column,
       "(75,30)",
       "xxx",
       "(75,30)",
       {{BARRIER_ICE_XIA, "48"}, {BARRIER_VIRUS_SHOOTER, "48"}}},
      // Only its portal leads into a cell that is only an exit, unless a lock bars its entrance; a
      // virus never spreads onto a portal.
      {column, "(75,30)&(12,39)", "xxx", nullptr},
      {column, "(75,30)&(12,39)", "xxx", "(75,30)", {{BARRIER_LOCK, "12"}}},
      {column, "(75,30)&(12,39)", "xxx", nullptr, {{BARRIER_VIRUS, "3"}}},
      // A candy may go round through another portal.
      {column, "(75,3)", "[39&]", nullptr},
      {column, "(75,3)&(21,57)", "[39&]", "(75,3)"},
      {column, "(75,3)&(21,57)", "[39&]", nullptr, {{BARRIER_VIRUS_SHOOTER, "57"}}},
      {"#", "(0,40)&(40,13)", "xxx", "(40,13)"},
      // Once a candy fills the exit in the corner, the next that lands on 21 falls on past it.
      {"1,2," + column.substr(4), "(75,3)&(21,0)", "xxx", "(75,3)"},
      // A virus spreads, a shooter shoots one and a box jumps from a cell to its neighbour, over
      // walls but never onto a portal or a hidden cell.
      {fifth, "(72,3)", "xxx", nullptr},
      {fifth, "(72,3)", "xxx", nullptr, {{BARRIER_VIRUS, "44"}}},
      {fifth, "(72,3)", "xxx", nullptr, {{BARRIER_MOVEABLE, "44"}}},
      {fifth, "(72,3)", "xxx", nullptr, {{BARRIER_VIRUS_SHOOTER, "44"}}},
      {fifth, "(72,3)", "xxx", "(72,3)", {{BARRIER_VIRUS, "20"}}},
      {fifth, "(72,3)", "xxx", "(72,3)", {{BARRIER_VIRUS_SHOOTER, "20"}}},
      // The first two columns take candies only from the third, once a box has jumped into it.
      {"0,1," + fifth, "(72,3)", "xxx", nullptr, {}, "9,10"},
      {"0,1," + fifth, "(72,3)", "xxx", "(72,3)", {{BARRIER_MOVEABLE, "39"}}, "9,10"},
      {"1,9," + fifth, "(72,3)", "xxx", nullptr, {{BARRIER_VIRUS, "0"}}},
      {"4,13,22,31,49,58,67,76", "(72,3)", "xxx", "(72,3)", {{BARRIER_VIRUS, "41"}}},
      {"4,13,22,31,49,58,67,76", "(72,3)&(40,80)", "xxx", nullptr, {{BARRIER_VIRUS, "41"}}},
      {"#", "(72,3)", "[&3,12,21,30,39,48,57,66,75]", nullptr},
      {"#", "(72,3)", "[&3,12,21,30,39,48,57,66,75]", "(72,3)", {{BARRIER_VIRUS, "40"}}},
      // Below a hidden cell, a top that is closed or is only an entrance lets the cells under it
      // take slides: no new candy is falling into them.
      {"0", "(72,1)", "xxx", nullptr},
      {"0", "(72,1)&(9,8)", "xxx", "(72,1)"},
      {"0", "(72,1)", "xxx", "(72,1)", {}, "9"},
      // A top that is only an exit takes a slide once its entrance is barred.
      {allBut({1, 9, 18, 27, 36, 45, 54, 63, 72, 20}), "(72,1)&(20,9)", "xxx", nullptr},
      {allBut({1, 9, 18, 27, 36, 45, 54, 63, 72, 20}),
       "(72,1)&(20,9)",
       "xxx",
       "(72,1)",
       {{BARRIER_LOCK, "20"}}},
  };
  for (const auto& [hidden, portals, walls, loopsAt, obstacles, closedTops] : cases) {
    std::string groups;
    for (int code = 0; code <= BARRIER_VIRUS_SHOOTER; ++code) {
      const auto listed = obstacles.find(code);
      groups +=
          (code > 0 ? "#" : "") + std::string(listed == obstacles.end() ? "888" : listed->second);
    }
    SCOPED_TRACE(std::string(portals) + " " + walls + " " + groups + " " + hidden + " " +
                 closedTops);
    play(2, "20#0,0#0#9,0,0,0,0#0,0#0__" + groups + "__" + hidden + "__Color5__xxx__" + closedTops +
                "__" + portals + "__" + walls + "__xxx");
    const auto fault = Config::check(2, 2);
    if (!loopsAt) {
      EXPECT_FALSE(fault) << fault->reason;
      continue;
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, FIELD_PORTALS);
    const std::string pair = loopsAt;
    EXPECT_EQ(fault->reason, '"' + pair +
                                 "\" is a loop: a candy that leaves it can fall back into cell " +
                                 pair.substr(1, pair.find(',') - 1));
  }
}

}  // namespace
