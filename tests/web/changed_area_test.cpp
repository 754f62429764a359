/*
 * Tests ChangedArea, which compares the pixels of two screens and gives the smallest rectangle
 * around those that differ, or nothing when none do. The parameterised test draws single yellow
 * pixels on one of two fresh screens. The corners are inclusive, so a change at 0,0 alone gives
 * 0,0 to 0,0. In the diamond each side comes from a different pixel: left 5, top 10, right 600,
 * bottom 400.
 */
#include "platform/web/changed_area.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kwibo {
namespace {

struct ChangedPixels {
  const char* what;
  std::vector<Point> pixels;
  std::optional<Area> area;
};

void PrintTo(const ChangedPixels& pixels, std::ostream* out) {
  *out << pixels.what;
}

class ChangedAreaTest : public ::testing::TestWithParam<ChangedPixels> {};

TEST_P(ChangedAreaTest, IsTheSmallestRectangleHoldingEveryChangedPixel) {
  Screen before;
  Screen after;
  for (const Point& at : GetParam().pixels) after.Pixel(at.x, at.y, vga::kYellow);
  const std::optional<Area> area = ChangedArea(before.pixels(), after.pixels());
  // Ends the test on a mismatch, so past the next line both optionals hold a value and may be
  // dereferenced.
  ASSERT_EQ(area.has_value(), GetParam().area.has_value());
  if (!area) return;
  EXPECT_EQ(area->x1, GetParam().area->x1);
  EXPECT_EQ(area->y1, GetParam().area->y1);
  EXPECT_EQ(area->x2, GetParam().area->x2);
  EXPECT_EQ(area->y2, GetParam().area->y2);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ChangedAreaTest,
    ::testing::Values(
        ChangedPixels{"nothing", {}, std::nullopt},
        ChangedPixels{"the first pixel", {{0, 0}}, Area{0, 0, 0, 0}},
        ChangedPixels{"the last pixel", {{639, 479}}, Area{639, 479, 639, 479}},
        ChangedPixels{"both corners", {{0, 0}, {639, 479}}, Area{0, 0, 639, 479}},
        // The widest row is neither the first nor the last that changed.
        ChangedPixels{
            "a diamond", {{300, 10}, {5, 200}, {600, 201}, {301, 400}}, Area{5, 10, 600, 400}},
        ChangedPixels{"the left column only", {{0, 100}, {0, 300}}, Area{0, 100, 0, 300}},
        ChangedPixels{"the right column only", {{639, 7}, {639, 8}}, Area{639, 7, 639, 8}}),
    [](const ::testing::TestParamInfo<ChangedPixels>& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores: "the last pixel" becomes
      // the_last_pixel.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ChangedArea, AColourDrawnOverWithItselfIsNoChange) {
  Screen before;
  before.FilledBox(10, 10, 50, 50, vga::kRed);
  Screen after = before;
  // The inner box lies wholly inside the red one, so drawing it leaves each pixel's colour as it
  // was.
  after.FilledBox(20, 20, 30, 30, vga::kRed);
  EXPECT_FALSE(ChangedArea(before.pixels(), after.pixels()).has_value());
}

}  // namespace
}  // namespace kwibo
