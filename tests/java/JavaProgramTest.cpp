/*
 * Runs the game as a program of its own in a Java machine and judges it by its log and its exit
 * status. The word passed to the test host picks an activity that answers the game's calls, lacks
 * the methods or throws from them, and playThrough() must reach a win under each.
 */
#include <gmock/gmock.h>

#include "programs/Player.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A process ended by a signal reports 128 plus its number, and SIGTERM is 15.
constexpr int kEndedBySigterm = 143;

// With -Xcheck:jni the machine checks calls from native code and prints what it finds wrong. The
// class path holds both the game's jar and the test host, as the main class comes from the latter.
Command gameUnder(const std::string& activity) {
  return {ZEMBROVALIA_JAVA,
          "-Xcheck:jni",
          "-Djava.library.path=" ZEMBROVALIA_BIN,
          "-cp",
          ZEMBROVALIA_BIN "/zembrovalia.jar:" ZEMBROVALIA_TEST_HOST,
          "zembrovalia.TestHost",
          activity,
          "--verbose"};
}

// Looks for the words that the machine prints with its own complaints. The throwing activity must
// pass this too, so an exception that the game has dealt with must not reach the log by that name.
auto hasNoComplaintOfTheMachine() {
  return AllOf(Not(HasSubstr("WARNING")), Not(HasSubstr("Warning:")), Not(HasSubstr("FATAL")),
               Not(HasSubstr("Exception")));
}

/// Plays the first level to its win and returns the log.
std::string playThrough(const Command& command) {
  // Each object works on the ones before it, and they are destroyed in reverse order, so the
  // desktop outlives the game.
  Desktop desktop;
  Process game(desktop.running(command));
  Player player(desktop, game);
  // The win is tried only if the level has started. The log is printed on failure, as nothing else
  // shows what the game did.
  EXPECT_TRUE(player.startLevel(1) && player.winFirstLevel()) << game.output();
  EXPECT_EQ(game.terminate(), kEndedBySigterm);
  EXPECT_THAT(game.output(), hasNoComplaintOfTheMachine());
  return game.output();
}

TEST(JavaProgram, TheFullActivityHearsTheGameAndAsksFromASecondThread) {
  // The advert option comes last, as an argument of the test host. With it the log shows a button
  // height of 160, where the other two activities give 0.
  const std::string log = playThrough(gameUnder("full") + Command{"--ads", "gift,native"});
  for (const char* line :
       {"Flag::Y_button --- 160", "activity: submitLevels(1)", "activity: ad_on_loading() = true",
        "activity: level_start(1, 1)", "activity: level_win(1, 1)",
        "activity: getPopOccur() = false", "this is guide level.", "second thread: true"}) {
    EXPECT_THAT(log, HasSubstr(line));
  }
  EXPECT_THAT(log, Not(HasSubstr("no method")));
}

// A missing method is logged and the game plays on with a default, here a height of 0.
TEST(JavaProgram, PlaysUnderAnActivityWithoutMethods) {
  EXPECT_THAT(playThrough(gameUnder("bare")),
              AllOf(HasSubstr("no method level_win"), HasSubstr("Flag::Y_button --- 0")));
}

// A Java exception stays pending in native code until it is cleared, and most JNI calls are not
// allowed until then. Reaching the win shows that play goes on after each throw.
TEST(JavaProgram, PlaysUnderAnActivityThatThrows) {
  EXPECT_THAT(playThrough(gameUnder("throwing")),
              AllOf(HasSubstr("level_win threw"), HasSubstr("getObj threw"),
                    HasSubstr("submitLevels threw"), HasSubstr("Flag::Y_button --- 0")));
}

TEST(JavaProgram, LeavesThroughTheActivityOnEscape) {
  Desktop desktop;
  Process game(desktop.running(gameUnder("full")));
  ASSERT_TRUE(Player(desktop, game).awaitTitleScreen()) << game.output();
  desktop.pressEscape();
  // The process must end by itself with status 0, and not by a signal as in playThrough().
  EXPECT_EQ(game.awaitExit(), 0);
  EXPECT_THAT(game.output(), AllOf(HasSubstr("activity: MyExit()"), hasNoComplaintOfTheMachine()));
}

}  // namespace
