#pragma once

#include <vector>

#include "platform/pc/screen.h"
#include "platform/util/rgba_picture.h"

namespace kwibo {

// The program's icon: the game's own die face showing five, as DrawDie draws
// it, on a transparent square of `size` pixels.
//
// Where the die's pixels are a whole multiple of the game's 27, each screen
// pixel is a square block; at 16 and 48 pixels every icon pixel is the
// average of the part of the die it covers.
RgbaPicture DieIcon(int size);

// The sizes of the icon, smallest first: what desktops ask for, from a
// panel's 16 pixels to a launcher's 256.
inline constexpr int kDieIconSizes[] = {16, 32, 48, 64, 128, 256};

// The icon at each of those sizes.
std::vector<RgbaPicture> DieIcons();

// The die face the icon shows, drawn at the screen's top-left corner.
Screen DieIconFace();

// How many pixels the die takes in the icon of `size` pixels, centred.
int DieIconDiePixels(int size);

}  // namespace kwibo
