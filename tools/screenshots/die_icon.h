#pragma once

#include <string>

#include "png_file.h"

namespace kwibo::tools {

// The desktop icon: the game's own die face showing five, as DrawDie draws it.
//
// The die on a transparent square of `size` pixels. Where the die's pixels
// are a whole multiple of the game's 27, each screen pixel is a square block;
// at 16 and 48 pixels every icon pixel is the average of the part of the die
// it covers.
Picture DieIcon(int size);

// The sizes of the icon as pictures, smallest first.
inline constexpr int kDieIconSizes[] = {16, 32, 48, 64, 128, 256};

// The same die as a scalable SVG: one rectangle per block of equal pixels,
// placed on the 32-unit square as in the 32-pixel picture.
std::string DieSvg();

}  // namespace kwibo::tools
