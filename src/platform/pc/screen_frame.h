// The frame every screen shares: the title bar, the bottom bar, the play area.
#pragma once

#include "platform/pc/screen.h"

namespace kwibo {

// The frame every screen shares: a blue title bar over rows 0 to 40, a blue
// bottom bar over rows 460 to 479, and between them the play area.
inline constexpr int kTitleBarBottom = 40;
inline constexpr int kBottomBarTop = 460;
inline constexpr int kPlayAreaTop = 41;
inline constexpr int kPlayAreaBottom = 459;

// Clears the play area to light grey; the bars are never touched.
inline void ClearPlayArea(Screen& screen) {
  screen.FilledBox(0, kPlayAreaTop, Screen::kWidth, kPlayAreaBottom, vga::kLightGrey);
}

}  // namespace kwibo
