// The help viewer's screen and the navigation bar below its pages.
#pragma once

#include "app/next_screen.h"
#include "app/program.h"
#include "platform/util/geometry.h"
#include "text/draw_text.h"

namespace kwibo {

// The navigation bar below the pages, in the order it is drawn.
inline constexpr Rect kPreviousPageArea{10, 430, 90, 450};
inline constexpr Rect kNextPageArea{550, 430, 630, 450};
inline constexpr Rect kMenuButtonArea{270, 430, 370, 450};
// Spacing -1 joins the hyphens into one line behind the arrow heads (codes
// 17 and 16); the arrows read the same in every language.
inline constexpr PlacedText kPreviousPageLabel{"\x11--------", {12, 432}, -1};
inline constexpr PlacedText kNextPageLabel{"--------\x10", {566, 432}, -1};

// The four-page help viewer; always opens on page 1.
NextScreen ShowHelpViewer(Program& program);

}  // namespace kwibo
