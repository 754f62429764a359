// libX11, loaded through SDL's loader once.
#include "platform/sdl/x11_library.h"

#include <SDL_syswm.h>

namespace kwibo {

// Loads libX11 once and keeps the result, even a null one, for later calls; X11WindowOf asks SDL
// alone for a window's handles.
void* X11Library() {
  static void* const library = [] {
    void* loaded = SDL_LoadObject("libX11.so.6");
    if (loaded == nullptr) SDL_ClearError();
    return loaded;
  }();
  return library;
}

bool X11WindowOf(SDL_Window* window, Display*& display, Window& x_window) {
  SDL_SysWMinfo info;
  // SDL checks this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    SDL_ClearError();
    return false;
  }
  display = info.info.x11.display;
  x_window = info.info.x11.window;
  return true;
}

}  // namespace kwibo
