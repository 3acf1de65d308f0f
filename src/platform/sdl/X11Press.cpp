/*
 * Picks left button presses out of the raw X events that SDL wraps in its system messages, which
 * SDL leaves disabled until hearX11Events asks for them.
 */
#include "platform/sdl/X11Press.h"

#include <SDL_syswm.h>

#include <string_view>

namespace platform {

void hearX11Events() {
#if defined(SDL_VIDEO_DRIVER_X11)
  // The name is null before SDL's video starts, and then nothing is enabled.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "x11") SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#endif
}

std::optional<SDL_Point> x11LeftPress([[maybe_unused]] const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return {};
  const XEvent& sent = event.syswm.msg->msg.x11.event;
  if (sent.type != ButtonPress || sent.xbutton.button != Button1) return {};
  return SDL_Point{sent.xbutton.x, sent.xbutton.y};
#else
  return {};
#endif
}

}  // namespace platform
