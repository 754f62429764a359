// Whether the window's connection to its Wayland compositor has broken.
#pragma once

#include <SDL.h>

namespace kwibo {

// SDL's Wayland driver tells a broken connection to the compositor (it
// crashed, or the session ended under the program) as a quit, the same event
// as the window's close button. This tells them apart: the error that broke
// the window's connection, an errno value, or 0 while it holds and where the
// window is not on Wayland.
int WaylandConnectionError(SDL_Window* window);

}  // namespace kwibo
