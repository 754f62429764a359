#pragma once

#include <array>

#include "support/x_window.h"

namespace kwibo::testing {

// The value a die shows in a screenshot of the window, read from its pips as
// a person reads it: 1 to 6, or 0 when the square holds no die face.
// (x, y) is the face's top-left corner on the 640x480 screen.
int ReadDie(const RgbImage& shot, int x, int y);

// The five dice of the game screen, die 1 first.
std::array<int, 5> ReadGameDice(const RgbImage& shot);

}  // namespace kwibo::testing
