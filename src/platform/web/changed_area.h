#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/screen.h"

namespace kwibo {

// The smallest rectangle that holds every pixel in which the two pictures
// differ, corners included; nothing when they are the same. A throw changes
// one die at a time, so the page repaints a 27x27 square, not the screen.
std::optional<Area> ChangedArea(const Screen::Pixels& before, const Screen::Pixels& after);

}  // namespace kwibo
