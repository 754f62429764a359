#pragma once

#include <array>
#include <functional>

#include "platform/pc/screen.h"
#include "platform/pc/vga_palette.h"
#include "support/rgb_image.h"

namespace kwibo::testing {

// The value of the die face whose top-left corner is (x, y), read from its
// pips through colour_at (the colour of a screen pixel): 1 to 6, or 0 when
// the square holds no die face.
int ReadDieFace(const std::function<Rgb(int x, int y)>& colour_at, int x, int y);

// The same, read from the in-memory screen.
int ReadDie(const Screen& screen, int x, int y);

// The value a die shows in a screenshot of the window, read from its pips as
// a person reads it: 1 to 6, or 0 when the square holds no die face.
// (x, y) is the face's top-left corner on the 640x480 screen.
int ReadDie(const RgbImage& shot, int x, int y);

// The five dice of the game screen, die 1 first.
std::array<int, 5> ReadGameDice(const RgbImage& shot);

}  // namespace kwibo::testing
