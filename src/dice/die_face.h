// The module DOBBEL: one die face with its pips, and the die's size.
#pragma once

#include "platform/pc/screen.h"

// The module DOBBEL: one die face and its pips.
namespace kwibo {

// A die face is a square of this many pixels a side.
inline constexpr int kDieSize = 27;

// A 27x27 die face with its top-left corner at (x, y): white, a blue outline
// and black pips. Any value outside 1 to 6 draws the blank face. The
// foreground colour is neither used nor changed.
void DrawDie(Screen& screen, int value, int x, int y);

// One pip centred on (x, y): two midpoint circles and the centre pixel.
void DrawPip(Screen& screen, int x, int y);

}  // namespace kwibo
