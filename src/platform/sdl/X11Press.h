#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

/// Has SDL pass on each event that the X server sends the window, when the window is on X.
void hearX11Events();

/// Where in the window the X server says the left button went down, when `event` passes that on.
/// In the window's pixels, as SDL gives the mouse's place.
std::optional<SDL_Point> x11LeftPress(const SDL_Event& event);

}  // namespace platform
