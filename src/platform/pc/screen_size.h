// The size of the graphics screen.
#pragma once

#include "platform/util/geometry.h"

namespace kwibo {

// The size of the graphics screen, for what needs it without the screen.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
// Every pixel of the screen.
inline constexpr Rect kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

}  // namespace kwibo
