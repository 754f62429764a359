// The visual and colours for an X display SDL's surface cannot take.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kwibo {

// On some X displays SDL picks a visual that its window surface cannot take:
// on one of 8-bit palettised pixels (which keeps each window's colours in a
// colour map of its own) the screen's default, palettised visual serves, with
// the 16 colours allocated in the window's colour map; on one of 30-bit
// pixels, a 24- or 32-bit TrueColor visual the display also offers.

// The id of such a visual of the window's X screen, for
// SDL_HINT_VIDEO_X11_WINDOW_VISUALID; 0 where there is none, or the window is
// not on X.
unsigned long VisualWithSurfaceOf(SDL_Window* window);

// Of the TrueColor visuals a display offers (`offered` gives the id of one of
// the depth, or 0 where there is none), the one to take instead; 0 for none.
unsigned long TrueColourVisual(const std::function<unsigned long(int depth)>& offered);

// The pixel values of the 16 palette colours, allocated in the window's X
// colour map; nothing where they cannot be (not on X, the map full).
std::optional<std::array<std::uint32_t, 16>> AllocatePaletteColours(SDL_Window* window);

}  // namespace kwibo
