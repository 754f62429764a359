/*
 * Checks the arithmetic of a rectangle whose two corners are both pixels of it. That choice runs
 * through all the cases: sizes are one more than the difference of the corners, and a second
 * corner before the first means no pixels.
 */
#include <gtest/gtest.h>

#include "platform/util/geometry.h"

namespace kwibo {
namespace {

TEST(Rect, HoldsBothCornersAndMeasuresFromThem) {
  // Both edges count: 444 - 418 + 1 = 27 wide, and 106 - 80 + 1 = 27 high.
  const Rect die{418, 80, 444, 106};
  EXPECT_EQ(die.width(), 27);
  EXPECT_EQ(die.height(), 27);
  EXPECT_FALSE(die.empty());
  for (const Point inside : {Point{418, 80}, Point{444, 106}, Point{418, 106}, Point{430, 90}}) {
    EXPECT_TRUE(die.Contains(inside)) << inside.x << "," << inside.y;
  }
  for (const Point outside : {Point{417, 80}, Point{445, 106}, Point{430, 79}, Point{430, 107}}) {
    EXPECT_FALSE(die.Contains(outside)) << outside.x << "," << outside.y;
  }
}

TEST(Rect, SizedFromACornerIsTheSameRectangle) {
  // The far corner is start + size - 1, so 110 + 1280 - 1 = 1389 and 20 + 960 - 1 = 979.
  EXPECT_EQ(Rect::Sized(110, 20, 1280, 960), (Rect{110, 20, 1389, 979}));
  EXPECT_EQ(Rect::Sized(-160, -120, 640, 480), (Rect{-160, -120, 479, 359}));
  const Rect one = Rect::Sized(5, 7, 1, 1);
  EXPECT_EQ(one, (Rect{5, 7, 5, 7}));
  EXPECT_TRUE(one.Contains(5, 7));
}

TEST(Rect, WithNoPixelsIsEmptyAndContainsNothing) {
  for (const Rect empty :
       {Rect{}, Rect::Sized(3, 4, 0, 10), Rect::Sized(3, 4, 10, 0), Rect{10, 10, 9, 20}}) {
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(empty.Contains(empty.x1, empty.y1));
  }
  EXPECT_EQ(Rect::Sized(3, 4, 0, 10).width(), 0);
}

TEST(Rect, IntersectionKeepsThePixelsInBoth) {
  const Rect screen{0, 0, 639, 479};
  const struct {
    Rect other;
    Rect expected;
    bool empty;
  } cases[] = {
      {{-5, 3, 20, 9}, {0, 3, 20, 9}, false},               // over the left edge
      {{600, 470, 700, 500}, {600, 470, 639, 479}, false},  // over the bottom right corner
      {{10, 20, 30, 40}, {10, 20, 30, 40}, false},          // wholly inside
      {{639, 479, 639, 479}, {639, 479, 639, 479}, false},  // the last pixel
      {{640, 0, 700, 10}, {640, 0, 639, 10}, true},         // beside it
  };
  for (const auto& c : cases) {
    const Rect both = screen.Intersection(c.other);
    EXPECT_EQ(both.empty(), c.empty) << c.other.x1 << "," << c.other.y1;
    // An empty result is held only to being empty here; its corners are not compared with the
    // table.
    if (!c.empty) {
      EXPECT_EQ(both, c.expected) << c.other.x1 << "," << c.other.y1;
    }
    EXPECT_EQ(c.other.Intersection(screen), both) << "either way round";
  }
}

TEST(Rect, UnionHoldsBothAndAnEmptyOneAddsNothing) {
  const Rect a{10, 20, 30, 40}, b{500, 5, 520, 25};
  EXPECT_EQ(a.Union(b), (Rect{10, 5, 520, 40}));
  EXPECT_EQ(b.Union(a), a.Union(b));
  EXPECT_EQ(a.Union(Rect{}), a);
  EXPECT_EQ(Rect{}.Union(b), b);
  // Taking the smallest and largest corners blindly would give 10,20..100,100, so emptiness has to
  // be tested first.
  EXPECT_EQ(a.Union(Rect{200, 200, 100, 100}), a);  // empty, though far away
}

}  // namespace
}  // namespace kwibo
