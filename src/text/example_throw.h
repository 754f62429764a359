// ExampleThrow: the dice a help page shows as an example.
#pragma once

#include <array>

#include "platform/util/geometry.h"

namespace kwibo {

// The dice of one example stand this far apart.
inline constexpr int kExampleDiceStep = 36;

// One example throw of a help page: five dice from the top-left corner of the
// first, left to right.
struct ExampleThrow {
  std::array<int, 5> dice;
  Point first_die;
};

}  // namespace kwibo
