/*
 * Checks the arrow drawn as rows of characters, B for black, W for white and a dot for clear, and
 * then the cursor image made from it. Both tests read the drawing through ArrowAt, so the image is
 * compared with the same rows the first test has checked for shape.
 */
#include "platform/window/arrow_cursor.h"

#include <gtest/gtest.h>

#include <string>

namespace kwibo {
namespace {

// Outside the drawing counts as clear, so a white pixel on its outer edge fails the border check
// as well.
char ArrowAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kArrowWidth || y >= kArrowHeight) return '.';
  return kArrowRows[y][x];
}

TEST(ArrowCursor, IsAWhiteArrowSealedInABlackBorderWithTheTipTopLeft) {
  ASSERT_EQ(std::size(kArrowRows), static_cast<std::size_t>(kArrowHeight));
  int white = 0;
  for (int y = 0; y < kArrowHeight; ++y) {
    // Stops the test on a short row, before ArrowAt indexes past its end.
    ASSERT_EQ(kArrowRows[y].size(), static_cast<std::size_t>(kArrowWidth)) << "row " << y;
    for (int x = 0; x < kArrowWidth; ++x) {
      const char pixel = ArrowAt(x, y);
      ASSERT_NE(std::string("BW.").find(pixel), std::string::npos) << x << "," << y;
      if (pixel != 'W') continue;
      ++white;
      // No white pixel touches the clear background, so the arrow shows on any colour.
      for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        EXPECT_NE(ArrowAt(x + dx, y + dy), '.') << x << "," << y;
      }
    }
  }
  // Without this, a drawing with no white at all would pass the loop.
  EXPECT_GT(white, 30);
  EXPECT_EQ(ArrowAt(0, 0), 'B');  // the hot spot is the tip
}

TEST(ArrowCursorImage, EnlargesEveryPixelToAScaleSquare) {
  for (int scale : {1, 2, 3}) {
    const CursorImage image = ArrowCursorImage(scale);
    ASSERT_EQ(image.width, kArrowWidth * scale);
    ASSERT_EQ(image.height, kArrowHeight * scale);
    ASSERT_EQ(image.argb.size(), static_cast<std::size_t>(image.width * image.height));
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const char pixel = ArrowAt(x / scale, y / scale);
        const std::uint32_t expected = pixel == 'B'   ? 0xFF000000u
                                       : pixel == 'W' ? 0xFFFFFFFFu
                                                      : 0x00000000u;
        ASSERT_EQ(image.argb[static_cast<std::size_t>(y * image.width + x)], expected)
            << "scale " << scale << " at " << x << "," << y;
      }
    }
  }
  // A scale of 0 still gives an arrow of the drawing's own width, not an empty image.
  EXPECT_EQ(ArrowCursorImage(0).width, kArrowWidth);
}

}  // namespace
}  // namespace kwibo
