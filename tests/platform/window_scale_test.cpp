/*
 * Checks the mapping between a 640x480 screen and a larger output, where a viewport is an offset
 * and one whole scale for both directions. The output size gives the viewport, which the other
 * functions then use to go from output to screen and back.
 */
#include "platform/window_scale.h"

#include <gtest/gtest.h>

namespace kwibo {
namespace {

// Each direction is divided and rounded down, and the smaller result counts: 1920x1080 allows 3 by
// width but 2 by height.
TEST(LargestWholeScale, FitsBothWaysAndIsAtLeastOne) {
  const struct {
    int width, height, scale;
  } cases[] = {
      {640, 480, 1},   {1279, 1024, 1}, {1280, 959, 1},   {1280, 960, 2},  {1280, 1024, 2},
      {1920, 1080, 2}, {1920, 1440, 3}, {2560, 1440, 3},  {3840, 2160, 4}, {320, 200, 1},
      {0, 0, 1},       {1920, 479, 1},  {10000, 1000, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LargestWholeScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

TEST(LetterboxViewport, CentresThePictureAtAWholeScale) {
  EXPECT_EQ(LetterboxViewport(640, 480), (Viewport{0, 0, 1}));
  EXPECT_EQ(LetterboxViewport(1280, 960), (Viewport{0, 0, 2}));
  EXPECT_EQ(LetterboxViewport(1500, 1000), (Viewport{110, 20, 2}));
  // The height limits the scale to 2, which leaves (2000 - 1280) / 2 = 360 at the sides and (970 -
  // 960) / 2 = 5 above.
  EXPECT_EQ(LetterboxViewport(2000, 970), (Viewport{360, 5, 2}));
  EXPECT_EQ(LetterboxViewport(641, 481), (Viewport{0, 0, 1}));
}

// Points in the bars are not clamped: they give negative pixels or ones from 640 and 480 on, so a
// caller can tell them from the picture.
TEST(ScreenPixelAt, MapsBlocksToPixelsAndTheBarsOutsideTheScreen) {
  const Viewport viewport{110, 20, 2};
  const struct {
    double x, y;
    Point pixel;
  } cases[] = {
      {110, 20, {0, 0}},       {111.9, 21.9, {0, 0}}, {112, 22, {1, 1}},  {1389, 979, {639, 479}},
      {1390, 980, {640, 480}}, {109, 19, {-1, -1}},   {0, 0, {-55, -10}}, {1499, 999, {694, 489}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenPixelAt(viewport, c.x, c.y), c.pixel) << c.x << "," << c.y;
  }
}

TEST(OutputCentreOf, MapsBackToTheSamePixel) {
  for (const Viewport viewport : {Viewport{0, 0, 1}, Viewport{110, 20, 2}, Viewport{7, 3, 3}}) {
    for (const Point pixel : {Point{0, 0}, Point{200, 100}, Point{639, 479}}) {
      // At scale 1 the block is a single output pixel, at scale 3 it has a true middle; both must
      // lead back to the pixel.
      const Point centre = OutputCentreOf(viewport, pixel.x, pixel.y);
      EXPECT_EQ(ScreenPixelAt(viewport, centre.x, centre.y), pixel) << viewport.scale;
    }
  }
  EXPECT_EQ(OutputCentreOf(Viewport{110, 20, 2}, 200, 100), (Point{511, 221}));
}

TEST(OutputRectOf, CoversThePixelsAndStopsAtThePictureEdge) {
  const Viewport viewport{110, 20, 2};
  EXPECT_EQ(OutputRectOf(viewport, 0, 0, 639, 479), (Rect{110, 20, 1280, 960}));
  // The program's range runs to 640 x 480: one pixel past the picture, cut off.
  EXPECT_EQ(OutputRectOf(viewport, 0, 0, 640, 480), (Rect{110, 20, 1280, 960}));
  // The rectangle holds a position and a size, and the last row counts: (280 - 155 + 1) * 2 = 252.
  EXPECT_EQ(OutputRectOf(viewport, 220, 155, 420, 280), (Rect{550, 330, 402, 252}));
  EXPECT_EQ(OutputRectOf(viewport, 420, 280, 220, 155), (Rect{550, 330, 402, 252}));
}

}  // namespace
}  // namespace kwibo
