/*
 * Starts an X server without a screen and plays the user in it through xdotool. Gestures are put
 * together with operator+ into one argument list, which a single xdotool process carries out in
 * order while the caller waits. moveTo turns the game's points into screen pixels. The constructor
 * has to learn the display's number first, since both running and xdotool pass it on.
 */
#include "programs/Desktop.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDesktopWidth = 1000;
constexpr int kDesktopHeight = 1000;
constexpr engine::Size kWindow{480, 800};

std::string firstLineOf(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

Command operator+(Command first, const Command& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Desktop::Desktop()
    : server_({"sh", "-c",
               "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " +
                   std::to_string(kDesktopWidth) + "x" + std::to_string(kDesktopHeight) +
                   "x24 2>/dev/null"}) {
  // Xvfb picks a free display and writes its number and a line end once it is ready, so this wait
  // also covers the start-up.
  EXPECT_TRUE(server_.awaitText("\n")) << "Xvfb did not start";
  display_ = "DISPLAY=:" + firstLineOf(server_.output());
}

// Settings come before the program, so a program that begins with its own setting, such as
// ALSOFT_DRIVERS=none, overrides the one given here.
Command Desktop::running(const Command& program) const {
  return Command{"env", display_, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                 "XDG_DATA_HOME=" + home_.path().string()} +
         program;
}

std::string Desktop::onWindow(const Command& command) {
  return xdotool(Command{"search", "--sync", "--name", "Zembrovalia"} + command);
}

void Desktop::drag(engine::Vec2 from, engine::Vec2 to) {
  if (from == to) return drag(from, Path{});
  // Goes there in three moves: a drag of 50 points stops at 10, 30 and 50.
  drag(from, {.points = {(to - from) * 0.2f, (to - from) * 0.6f, to - from}});
}

void Desktop::drag(engine::Vec2 from, const Path& path) {
  xdotool(moveTo(from) + Command{"mousedown", "1"} + moveAlong(from, path) +
          Command{"mouseup", "1"});
}

void Desktop::hover(engine::Vec2 from, const Path& path) {
  xdotool(moveTo(from) + moveAlong(from, path));
}

void Desktop::letGo(engine::Vec2 from, const Path& path) {
  // There is no move to `from`, which just anchors the path; the button must already be down.
  xdotool(moveAlong(from, path) + Command{"mouseup", "1"});
}

void Desktop::letGoWhileMinimised(engine::Vec2 point) {
  xdotool(moveTo(point) + Command{"mousedown", "1"});
  // Waiting for the unmap makes sure that the release comes while the window is hidden.
  onWindow({"windowunmap", "--sync"});
  xdotool({"mouseup", "1"});
  onWindow({"windowmap", "--sync"});
}

void Desktop::holdThroughMinimise(engine::Vec2 point) {
  xdotool(moveTo(point) + Command{"mousedown", "1"});
  onWindow({"windowunmap", "--sync"});
  onWindow({"windowmap", "--sync"});
}

// x = -100 lands at pixel 160, left of the window's edge at 260 but still on the screen.
void Desktop::letGoOutside() { xdotool(moveTo({-100, 400}) + Command{"mouseup", "1"}); }

void Desktop::pressEscape() {
  // Without a window manager, keys go to the window under the mouse.
  xdotool(moveTo(kWindow.centre()) + Command{"key", "Escape"});
}

std::string Desktop::xdotool(const Command& arguments) const {
  Process tool(Command{"env", display_, "xdotool"} + arguments);
  EXPECT_EQ(tool.awaitExit(), 0) << tool.output();
  return tool.output();
}

Command Desktop::moveAlong(engine::Vec2 from, const Path& path) {
  const std::string pause = std::to_string(std::chrono::duration<double>(path.pause).count());
  Command moves;
  for (const engine::Vec2 point : path.points) {
    // No pause comes before the first point.
    if (!moves.empty() && path.pause.count() > 0) moves = moves + Command{"sleep", pause};
    moves = moves + moveTo(from + point);
  }
  return moves;
}

// Flips the height, as X counts down from the top: (0, 0) becomes pixel (260, 900) and the
// window's centre (240, 400) becomes (500, 500).
Command Desktop::moveTo(engine::Vec2 point) {
  // The game centres its window.
  return {"mousemove", std::to_string(std::lround((kDesktopWidth - kWindow.width) / 2 + point.x)),
          std::to_string(std::lround((kDesktopHeight + kWindow.height) / 2 - point.y))};
}
