#pragma once

#include <SDL.h>

/// What the X server tells the window about the mouse's buttons, as SDL passes it on when asked.
/// Buttons are numbered as X numbers them: 1 is the left, 3 the right. Only where SDL has X.
namespace x_server {

SDL_Event press(int x, int y, unsigned button = 1);
SDL_Event release(int x, int y);

}  // namespace x_server
