// Which cursor ranges hold the system pointer to part of the window.
#include "platform/sdl/window_pointer.h"

#include <gtest/gtest.h>

namespace kwibo {
namespace {

// A range as large as the screen only keeps the pointer on the picture, as
// the DOS driver kept it on the display: the desktop's pointer must leave the
// window freely at the menu and in the game. Any narrower range (the
// dialog's) holds it.
TEST(WindowPointer, OnlyARangeNarrowerThanTheScreenHoldsThePointer) {
  const struct {
    Rect range;
    bool holds;
  } cases[] = {
      {{0, 0, 639, 479}, false},    {{0, 0, 700, 500}, false}, {{-10, -10, 639, 479}, false},
      {{220, 155, 420, 280}, true}, {{1, 0, 639, 479}, true},  {{0, 1, 639, 479}, true},
      {{0, 0, 638, 479}, true},     {{0, 0, 639, 478}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowPointer::Holds(c.range), c.holds)
        << c.range.x1 << "," << c.range.y1 << " to " << c.range.x2 << "," << c.range.y2;
  }
}

}  // namespace
}  // namespace kwibo
