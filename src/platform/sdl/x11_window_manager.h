// Whether a window manager gives the window the whole screen.
#pragma once

#include <SDL.h>

namespace kwibo {

// Whether a window manager gives the window the whole screen when SDL asks
// for fullscreen: SDL only asks one (the _NET_WM_STATE_FULLSCREEN state), and
// an X display with none, or with one that does not know that state, leaves
// the window as it is, while SDL then takes it to have the display's size.
// True where the window is not on X, where SDL gives fullscreen itself.
bool FullscreenIsGiven(SDL_Window* window);

// Whether the atom is among the `count` atoms of a property, as Xlib hands
// them out, one to a long.
bool ListsAtom(const unsigned long* atoms, unsigned long count, unsigned long atom);

}  // namespace kwibo
