// The information screen and the places of what it shows.
#pragma once

#include "app/next_screen.h"
#include "app/program.h"
#include "platform/util/geometry.h"
#include "text/draw_text.h"

namespace kwibo {

// The maker's name, the same in every language, in red above the texts' lines.
inline constexpr PlacedText kMakerName{"DWO-SOFTWARE", {50, 50}, 3, 4};
// Twelve dice from x 10 to 630, 1 to 6 and back to 1.
inline constexpr Rect kDiceStrip{10, 238, 630, 264};

// Who made the game, with a strip of dice; any complete click returns.
NextScreen ShowInfoScreen(Program& program);

}  // namespace kwibo
