#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>

namespace kwibo {

// An X display of 8-bit palettised pixels keeps each window's colours in a
// colour map of its own. SDL picks a visual there that its window surface
// cannot take; the screen's default (palettised) one it can, with the 16
// colours allocated in the window's colour map.

// The id of the window's X screen's default visual where that visual is
// palettised, for SDL_HINT_VIDEO_X11_WINDOW_VISUALID; 0 where it is not, or
// the window is not on X.
unsigned long PalettisedDefaultVisualOf(SDL_Window* window);

// The pixel values of the 16 palette colours, allocated in the window's X
// colour map; nothing where they cannot be (not on X, the map full).
std::optional<std::array<std::uint32_t, 16>> AllocatePaletteColours(SDL_Window* window);

}  // namespace kwibo
