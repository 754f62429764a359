#include "platform/window/held_pointer.h"

#include <gtest/gtest.h>

namespace kwibo {
namespace {

constexpr Rect kRange{220, 155, 420, 280};

TEST(HeldPointer, IsPlacedInsideItsRange) {
  const struct {
    Point at, expected;
  } cases[] = {
      {{320, 220}, {320, 220}}, {{0, 0}, {220, 155}},     {{639, 479}, {420, 280}},
      {{420, 280}, {420, 280}}, {{100, 250}, {220, 250}},
  };
  for (const auto& c : cases) {
    HeldPointer pointer(kRange, c.at);
    EXPECT_EQ(pointer.at(), c.expected) << c.at.x << "," << c.at.y;
  }
}

// A hand pushing the pointer far past an edge and back: it stops at the edge
// and leaves it with the first motion the other way, as far as it moved.
TEST(HeldPointer, StopsAtTheEdgesAndLeavesThemAtOnce) {
  HeldPointer pointer(kRange, {320, 220});
  pointer.MoveBy(-540, -80);
  EXPECT_EQ(pointer.at(), (Point{220, 155}));
  pointer.MoveBy(50, 100);
  EXPECT_EQ(pointer.at(), (Point{270, 255}));
  pointer.MoveBy(1000, 1000);
  EXPECT_EQ(pointer.at(), (Point{420, 280}));
  pointer.MoveBy(-150, -25);
  EXPECT_EQ(pointer.at(), (Point{270, 255}));
}

// Pushed against an edge, the pointer lies anywhere on the edge's pixel, right
// up to its outer side: a move back by less than a pixel keeps it there, at
// the far edges as at the near ones.
TEST(HeldPointer, MovedBackByLessThanAPixelFromAnEdgeItStaysOnTheEdgesPixel) {
  HeldPointer pointer(kRange, {320, 220});
  pointer.MoveBy(1000, 1000);
  pointer.MoveBy(-0.5, -0.5);
  EXPECT_EQ(pointer.at(), (Point{420, 280}));
  pointer.MoveBy(-1000, -1000);
  pointer.MoveBy(0.5, 0.5);
  EXPECT_EQ(pointer.at(), (Point{220, 155}));
}

// Motions of less than a pixel (a window at twice the picture's scale, a
// slow hand) add up instead of being lost.
TEST(HeldPointer, AddsUpMotionsOfLessThanAPixel) {
  HeldPointer pointer(kRange, {320, 220});
  for (int step = 0; step < 10; ++step) pointer.MoveBy(0.5, -0.25);
  EXPECT_EQ(pointer.at(), (Point{325, 218}));
  // Placed again, it is in the middle of the pixel, whatever it had reached.
  pointer.Place({300, 200});
  pointer.MoveBy(0.4, -0.4);
  EXPECT_EQ(pointer.at(), (Point{300, 200}));
}

}  // namespace
}  // namespace kwibo
