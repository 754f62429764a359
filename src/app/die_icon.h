// The program's icon: the game's die face showing five, at a size of its own.
#pragma once

#include <optional>
#include <vector>

#include "platform/pc/screen.h"
#include "platform/pc/vga_palette.h"
#include "platform/util/rgba_picture.h"

namespace kwibo {

// The program's icon: the game's own die face showing five, as DrawDie draws
// it, on a transparent square of `size` pixels.
//
// Where the die's pixels are a whole multiple of the game's 27, each screen
// pixel is a square block; at 16 and 48 pixels every icon pixel is the
// average of the part of the die it covers.
RgbaPicture DieIcon(int size);

// The same die face, `die_pixels` a side, centred on a square of `size`
// pixels filled with the background, or transparent where there is none.
RgbaPicture DieIconOn(int size, int die_pixels, std::optional<Rgb> background);

// The icon a web page's manifest calls maskable: a launcher cuts it to a
// circle or a rounded square of its own, keeping only a circle of 80 % of
// the width for sure. The die (ten screen pixels to one of its pixels, at
// 512) fits inside that circle, on the title bar's blue filling the square.
inline constexpr int kMaskableIconSize = 512;
RgbaPicture MaskableDieIcon();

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
