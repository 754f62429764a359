// Xlib reached through SDL's loader.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

namespace kwibo {

// Xlib reached through SDL's loader, as SDL reaches it itself: the program
// does not link it, and a machine without X has none.

// libX11, loaded once; null where there is none.
void* X11Library();

// Looks one of Xlib's functions up; false where it cannot.
template <typename Function>
bool LoadX11Function(const char* name, Function& function) {
  void* library = X11Library();
  function =
      library != nullptr ? reinterpret_cast<Function>(SDL_LoadFunction(library, name)) : nullptr;
  if (function == nullptr) SDL_ClearError();
  return function != nullptr;
}

// The window's X display and window, where it is on X.
bool X11WindowOf(SDL_Window* window, Display*& display, Window& x_window);

}  // namespace kwibo
