/*
 * Runs the real game as a separate process and judges it by its exit status, its output and the
 * progress it saves. Tests of the command line give it an empty environment, while the others make
 * a Desktop, start the game there and act through Player or the Desktop itself. The Desktop is
 * declared before the Process, so it outlives the game that runs on it.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/Store.h"
#include "programs/Player.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

const Command kGame{ZEMBROVALIA_BIN "/zembrovalia"};
const Command kVerboseGame = kGame + Command{"--verbose"};

// Counts line ends, so a last line without one is not included.
long linesOf(const std::string& text) { return std::ranges::count(text, '\n'); }

TEST(DesktopProgram, SaysInOneLineWhyItCannotStart) {
  const ScratchFolder empty;
  // Each row pairs options with text that the one line of output must contain. The environment has
  // no display, so a bad option must be noticed before the display is looked for; the last row,
  // without options, gets that far.
  const std::pair<Command, const char*> cases[] = {
      {{"--fast"}, "--fast"},
      {{"--size"}, "--size"},
      {{"--size", "480"}, "480x800"},
      {{"--size", "480x0"}, "480x800"},
      {{"--size", "480x800x2"}, "480x800"},
      {{"--size", "480x99999999999"}, "480x800"},
      {{"--assets", "/no/such/folder"}, "/no/such/folder"},
      {{"--assets", empty.path()}, "not an assets folder: newdata_0.txt is missing"},
      {{"--assets", "/"}, "/ is not an assets folder: newdata_0.txt is missing"},
      {{"--", "x"}, "expected: -- x ("},
      {{"a", "--verbose", "b", "c"}, "expected: a b c ("},
      {{}, "no display"},
  };
  for (const auto& [options, reason] : cases) {
    Process game(Command{"env", "-i"} + kGame + options);
    EXPECT_GT(game.awaitExit(), 0) << reason;
    EXPECT_THAT(game.output(), HasSubstr(reason));
    EXPECT_EQ(linesOf(game.output()), 1) << game.output();
  }
}

TEST(DesktopProgram, GivesHelpAndVersionWithoutADisplay) {
  for (const auto& [option, answer] : {std::pair{"--help", "--data-dir"}, {"--version", "3.12"}}) {
    Process game(Command{"env", "-i"} + kGame + Command{option});
    EXPECT_EQ(game.awaitExit(), 0);
    EXPECT_THAT(game.output(), HasSubstr(answer));
  }
}

TEST(DesktopProgram, WinsTheFirstLevelAndFindsTheSecondOpenAfterARestart) {
  Desktop desktop;
  {
    Process game(desktop.running(kVerboseGame));
    Player player(desktop, game);
    ASSERT_TRUE(player.startLevel(1) && player.winFirstLevel()) << game.output();
    EXPECT_EQ(game.terminate(), 0) << game.output();
    EXPECT_THAT(game.output(), Not(HasSubstr("warning")));
  }
  // Both runs share the desktop's home folder, so the second level can only be open through what
  // the first run saved there.
  EXPECT_FALSE(std::filesystem::is_empty(desktop.home() / "zembrovalia"));
  Process game(desktop.running(kVerboseGame));
  EXPECT_TRUE(Player(desktop, game).startLevel(2)) << game.output();
}

TEST(DesktopProgram, AKillAsAWinIsSavedLeavesAllOfItOrNone) {
  Desktop desktop;
  Process game(desktop.running(kVerboseGame));
  Player player(desktop, game);
  ASSERT_TRUE(player.awaitTitleScreen()) << game.output();
  const std::filesystem::path saved = desktop.home() / "zembrovalia";
  const char* const bestScore = "user_best_score_chp11";
  // The best score is the win's first write; the game dies as soon as it is on the disk.
  std::jthread killer([&](const std::stop_token& stop) {
    engine::Store store(saved);
    while (store.getInt(bestScore, 0) == 0) {
      if (stop.stop_requested()) return;
      std::this_thread::sleep_for(1ms);
    }
    game.kill();
  });
  ASSERT_TRUE(player.startLevel(1) && player.winFirstLevel()) << game.output();
  // An exit by signal is reported as the negative signal number.
  EXPECT_EQ(game.awaitExit(), -SIGKILL);
  // Ends the wait if the score was never saved; otherwise the thread has already finished.
  killer.request_stop();
  killer.join();

  engine::Store store(saved);
  EXPECT_GT(store.getInt(bestScore, 0), 0);
  // The default of -1 tells a missing entry from a stored 0. As the score was saved, the rest of
  // the win must be there too.
  EXPECT_EQ(store.getInt("charpter1_level2", -1), 0) << "the next level is open";
}

TEST(DesktopProgram, RunsWithoutAnAudioDeviceAndLeavesOnEscape) {
  Desktop desktop;
  // This setting comes after the one from running, so it wins and leaves OpenAL without a driver.
  Process game(desktop.running(Command{"ALSOFT_DRIVERS=none"} + kGame));
  // The search waits for the window to appear, so Escape is not sent before there is one.
  desktop.onWindow({"getwindowname"});
  // Escape does nothing until the title screen is up.
  EXPECT_TRUE(eventually([&] {
    desktop.pressEscape();
    return !game.isRunning();
  }));
  EXPECT_EQ(game.awaitExit(), 0);
  EXPECT_THAT(game.output(), HasSubstr("no audio device"));
  EXPECT_EQ(linesOf(game.output()), 1) << game.output();
}

TEST(DesktopProgram, ShrinksATallScreenToFitTheDesktop) {
  Desktop desktop;
  Process game(desktop.running(kVerboseGame + Command{"--size", "1080x2400"}));
  ASSERT_TRUE(Player(desktop, game).awaitTitleScreen()) << game.output();
  EXPECT_THAT(game.output(), HasSubstr("1080.000000 , 2400.000000"));
  // Both sides shrink by the same factor: 405 / 1080 = 900 / 2400 = 0.375. The height fits the
  // 1000 pixels of the desktop.
  EXPECT_THAT(desktop.onWindow({"getwindowgeometry"}), HasSubstr("405x900"));
}

TEST(DesktopProgram, RestsWhileMinimisedAndCanBeEndedThere) {
  Desktop desktop;
  Process game(desktop.running(kVerboseGame));
  ASSERT_TRUE(Player(desktop, game).awaitTitleScreen()) << game.output();
  desktop.onWindow({"windowunmap"});
  ASSERT_TRUE(game.awaitText("window minimised")) << game.output();

  // The graphics driver's threads may still be busy with the last frame.
  const auto restsForASecond = [&] {
    const std::chrono::nanoseconds before = game.processorTime();
    std::this_thread::sleep_for(1s);
    // Less than 5 ms of processor time in a second means that the game sleeps; a loop that kept
    // turning would use far more. Busy seconds are tried again for up to 20 seconds.
    return game.processorTime() - before < 5ms;
  };
  EXPECT_TRUE(eventually(restsForASecond, 20s));
  // The game must still answer a request to end while it rests, and leave with status 0.
  EXPECT_EQ(game.terminate(), 0) << game.output();
}

}  // namespace
