#include "platform/XServerEvents.h"

#include <SDL_syswm.h>

#include <deque>

#if defined(SDL_VIDEO_DRIVER_X11)
namespace x_server {
namespace {

SDL_Event passedOn(int type, int x, int y, unsigned button) {
  // An event points to its message, which must last until it is pushed.
  static std::deque<SDL_SysWMmsg> messages;
  SDL_SysWMmsg& message = messages.emplace_back(SDL_SysWMmsg{.subsystem = SDL_SYSWM_X11});
  message.msg.x11.event.xbutton = {.type = type, .x = x, .y = y, .button = button};
  return {.syswm = {.type = SDL_SYSWMEVENT, .msg = &message}};
}

}  // namespace

SDL_Event press(int x, int y, unsigned button) { return passedOn(ButtonPress, x, y, button); }
SDL_Event release(int x, int y) { return passedOn(ButtonRelease, x, y, Button1); }

}  // namespace x_server
#endif
