// The window's icon at every size.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/util/rgba_picture.h"

namespace kwibo {

// Gives the window its icon at every size in `icons` (square pictures).
//
// SDL hands a window one picture, which a desktop then scales to what it
// draws: a panel's 16 pixels from a 256-pixel die lose the pips' shape. An X11
// window manager picks the size nearest its need among all those that
// _NET_WM_ICON holds, so on X11 the window gets every size; on any other video
// driver it gets the largest, through SDL.
void SetWindowIcons(SDL_Window* window, const std::vector<RgbaPicture>& icons);

}  // namespace kwibo
