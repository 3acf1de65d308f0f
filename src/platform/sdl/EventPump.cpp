#include "platform/sdl/EventPump.h"

#include <SDL.h>

#include <optional>

#include "engine/Application.h"
#include "engine/Stage.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/X11Press.h"

namespace platform {

EventPump::EventPump(const SdlDisplay& display, engine::Stage& stage,
                     engine::Application& application)
    : display_(display), stage_(stage), application_(application) {
  hearX11Events();
}

void EventPump::poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

void EventPump::wait() {
  // For a signal that comes just before the sleep. Long, because SDL spins as a time-out ends.
  constexpr int kLongestSleepMs = 10'000;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, kLongestSleepMs)) handle(event);
}

void EventPump::wake() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

void EventPump::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    // SDL reports the first finger as the left mouse button.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // A finger is a mouse of its own to SDL, with a button of its own.
      if (event.button.which != SDL_TOUCH_MOUSEID) heldForSdl_ = event.type == SDL_MOUSEBUTTONDOWN;
      handleMouse(event);
      break;
    // SDL passes on each X event before it reads it: a press that it is about to drop is taken
    // here, just where its own would have come.
    case SDL_SYSWMEVENT:
      if (!heldForSdl_) break;
      if (const std::optional<SDL_Point> press = x11LeftPress(event)) {
        handleMouse({.button = {.type = SDL_MOUSEBUTTONDOWN,
                                .button = SDL_BUTTON_LEFT,
                                .x = press->x,
                                .y = press->y}});
      }
      break;
    case SDL_MOUSEMOTION:
      handleMouse(event);
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) stage_.backKeyReleased();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        setInBackground(false);
      }
      break;
    default:
      break;
  }
}

void EventPump::handleMouse(const SDL_Event& event) {
  const SDL_Point mouse = event.type == SDL_MOUSEMOTION ? SDL_Point{event.motion.x, event.motion.y}
                                                        : SDL_Point{event.button.x, event.button.y};
  const engine::Vec2 location =
      Letterbox(stage_.windowSize(), display_.desktopWindowSize())
          .toPicture({static_cast<float>(mouse.x), static_cast<float>(mouse.y)});

  if (!touching_) {
    // A touch cannot begin on the bars, but it may stray there.
    touching_ = event.type == SDL_MOUSEBUTTONDOWN &&
                engine::Rect{{}, stage_.windowSize()}.contains(location);
    if (touching_) stage_.touchBegan(location);
  } else if (event.type == SDL_MOUSEMOTION) {
    stage_.touchMoved(location);
  } else if (event.type == SDL_MOUSEBUTTONUP) {
    touching_ = false;
    stage_.touchEnded(location);
  }
}

void EventPump::setInBackground(bool inBackground) {
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  if (inBackground) {
    if (touching_) stage_.touchCancelled();
    touching_ = false;
    application_.onEnterBackground();
  } else {
    application_.onEnterForeground();
  }
}

}  // namespace platform
