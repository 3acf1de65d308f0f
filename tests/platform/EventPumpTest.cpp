/*
 * Pushes SDL events through the EventPump and compares what the stage and the application hear
 * with a journal of short strings. A layer writes down touches and the back key, an application
 * writes down going to the background and coming back, and both share one journal, so their order
 * is tested too. The cases cover the mapping from window to design coordinates, input that is to
 * be ignored, minimising, and, on X11, a press that SDL does not report.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "platform/XServerEvents.h"
#include "platform/headless/HeadlessRig.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SdlDisplay.h"

namespace platform {
namespace {

using engine::Vec2;
using testing::ElementsAre;

using Journal = std::vector<std::string>;

class RecordingApplication : public engine::Application {
 public:
  explicit RecordingApplication(Journal& journal) : journal_(journal) {}
  void onConfigureSurface() override {}
  bool onLaunch() override { return true; }
  void onEnterBackground() override { journal_.push_back("background"); }
  void onEnterForeground() override { journal_.push_back("foreground"); }

 private:
  Journal& journal_;
};

class RecordingLayer : public engine::Layer {
 public:
  RecordingLayer() {
    enableTouches();
    enableBackKey();
  }

  // Set after creation, and needed before the first event arrives.
  Journal* journal = nullptr;

 private:
  bool onTouchBegan(Vec2 location) override {
    note("began", location);
    // Claiming the touch is what brings its moves and its end to this layer.
    return true;
  }
  void onTouchMoved(Vec2 location) override { note("moved", location); }
  void onTouchEnded(Vec2 location) override { note("ended", location); }
  void onKeyReleased() override { journal->push_back("back"); }

  void note(const std::string& what, Vec2 at) {
    // Rounding to whole units keeps tiny errors of the scaling out of the comparison.
    journal->push_back(what + " " + std::to_string(std::lround(at.x)) + "," +
                       std::to_string(std::lround(at.y)));
  }
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = which, .x = x, .y = y}};
}
SDL_Event down(int x, int y) { return button(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event up(int x, int y) { return button(SDL_MOUSEBUTTONUP, x, y); }
SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
SDL_Event key(Uint32 type, SDL_Keycode code) {
  return {.key = {.type = type, .keysym = {.sym = code}}};
}
SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }
SDL_Event finger(Uint32 type, int x, int y) {
  SDL_Event event = button(type, x, y);
  // SDL gives this mouse id to the mouse events that it makes up from a finger, which is how they
  // can be told from a real mouse.
  event.button.which = SDL_TOUCH_MOUSEID;
  return event;
}

class EventPumpTest : public testing::Test {
 protected:
  // Runs after the members below are built, so the display and the rig are there before the stage
  // is used. At a design width of 480, the 960 by 1600 display gives a design height of 800.
  EventPumpTest() {
    engine::stage().setDesignWidth(480);
    auto* layer = engine::create<RecordingLayer>();
    layer->journal = &journal_;
    engine::stage().runFirstScene(engine::Scene::holding(layer));
  }

  // Queues all the events, handles them in one poll and returns what was heard. The journal is
  // emptied, but the pump keeps its state, so a button held at the end of one call is still held
  // in the next.
  Journal play(int windowWidth, int windowHeight, std::vector<SDL_Event> events) {
    // SDL numbers its windows from 1, and this process has made no other.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), windowWidth, windowHeight);
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    pump_.poll();
    return std::exchange(journal_, {});
  }

 private:
  // Order matters here: the application refers to the journal, the rig to the display, and the
  // pump to the display and the application.
  Journal journal_;
  RecordingApplication application_{journal_};
  std::unique_ptr<SdlDisplay> display_ =
      SdlDisplay::create(SdlDisplay::Mode::Offscreen, engine::Size{960, 1600});
  HeadlessRig rig_{{.display = display_.get()}};
  EventPump pump_{*display_, engine::stage(), application_};
};

TEST_F(EventPumpTest, MapsTheMouseThroughTheBars) {
  // The window has the size of the design, so just the y axis is turned over: 800 - 20 = 780.
  EXPECT_THAT(play(480, 800, {down(10, 20), up(10, 20)}),
              ElementsAre("began 10,780", "ended 10,780"));
  // At half scale the picture is 240 wide, with bars of 200 on either side. So x = 260 becomes
  // (260 - 200) * 2 = 120, and y = 100 becomes 800 - 200 = 600. A drag may run on into a bar,
  // which gives -200.
  EXPECT_THAT(play(640, 400, {down(260, 100), motion(100, 100), up(440, 400)}),
              ElementsAre("began 120,600", "moved -200,600", "ended 480,0"));
  // Here the bars lie above and below, 100 high each: y = 150 becomes 800 - (150 - 100) * 2 = 700.
  EXPECT_THAT(play(240, 600, {down(120, 150), up(120, 500)}),
              ElementsAre("began 240,700", "ended 240,0"));
}

// The press at x = 50 falls in the left bar, so it starts no touch, and the motion and release
// after it are dropped as well. A motion without a press, the right button and the space bar do
// nothing. Escape counts when released, not when pressed.
TEST_F(EventPumpTest, IgnoresWhatAPhoneDoesNotHave) {
  EXPECT_THAT(
      play(640, 400,
           {motion(300, 100), down(50, 100), motion(300, 100), up(300, 100),
            button(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT), key(SDL_KEYUP, SDLK_SPACE),
            key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}),
      ElementsAre("back"));
}

// The second minimise must not send the game to the background again. The release after restoring
// belongs to a touch that is already dropped, so no end is heard.
TEST_F(EventPumpTest, MinimisingGoesToTheBackgroundOnceAndDropsTheTouch) {
  EXPECT_THAT(
      play(480, 800,
           {window(SDL_WINDOWEVENT_MAXIMIZED), down(0, 0), window(SDL_WINDOWEVENT_MINIMIZED),
            window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED), up(0, 0)}),
      ElementsAre("began 0,800", "background", "foreground"));
}

#if defined(SDL_VIDEO_DRIVER_X11)
TEST_F(EventPumpTest, TakesThePressThatSdlDropsAfterAReleaseThatTheWindowDidNotHear) {
  // SDL leaves these events off by default, and the X server's own events come through them.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // A press followed by a minimise and a restore, with no release between them.
  const SDL_Event missedRelease[] = {down(10, 20), window(SDL_WINDOWEVENT_MINIMIZED),
                                     window(SDL_WINDOWEVENT_RESTORED)};
  // Puts that sequence in front of the events given, so that each case starts from the same state.
  const auto after = [&](std::vector<SDL_Event> events) {
    events.insert(events.begin(), std::begin(missedRelease), std::end(missedRelease));
    return events;
  };

  EXPECT_THAT(play(480, 800, after({x_server::press(30, 40), motion(35, 40), up(50, 60)})),
              ElementsAre("began 10,780", "background", "foreground", "began 30,760",
                          "moved 35,760", "ended 50,740"));
  // SDL hears the release of a button held all through the minimise, and then hears the press.
  EXPECT_THAT(play(480, 800, after({up(10, 20), x_server::press(30, 40), down(31, 41)})),
              ElementsAre("began 10,780", "background", "foreground", "began 31,759"));
  // The touch begun in the call before is still down, so this release ends it and leaves the pump
  // ready for the next case.
  EXPECT_THAT(play(480, 800, {up(31, 41)}), ElementsAre("ended 31,759"));
  // No other button's press stands for it, nor a release, nor a finger's press and release.
  EXPECT_THAT(play(480, 800,
                   after({x_server::press(20, 40, 3), x_server::release(25, 40),
                          finger(SDL_MOUSEBUTTONDOWN, 30, 40), finger(SDL_MOUSEBUTTONUP, 30, 40),
                          x_server::press(50, 60), up(50, 60)})),
              ElementsAre("began 10,780", "background", "foreground", "began 30,760",
                          "ended 30,760", "began 50,740", "ended 50,740"));
}
#endif

}  // namespace
}  // namespace platform
