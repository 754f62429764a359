/*
 * Checks how a picture of 640x480 screen pixels is placed in an output of any size, and how points
 * and rectangles are carried between the two. The placing functions turn an output size into a
 * viewport; the mapping functions take such a viewport and convert output positions to screen
 * pixels or screen pixels to output positions. The tables pin down rounding and edge cases, and
 * the round trips check that the mappings agree with one another, also where the factor is not
 * whole.
 */
#include "platform/window/window_scale.h"

#include <gtest/gtest.h>

#include "platform/pc/screen.h"

namespace kwibo {
namespace {

// The tighter direction sets the scale: 10000x1000 has room for 15 widths but only 2 heights, so
// 2. An output too small for even one picture, such as 1920x479 or 0x0, still gets 1, never 0.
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
  EXPECT_EQ(LetterboxViewport(640, 480), (Rect::Sized(0, 0, 640, 480)));
  EXPECT_EQ(LetterboxViewport(1280, 960), (Rect::Sized(0, 0, 1280, 960)));
  // The whole scale is 2, and the space left over is halved: (1500 - 1280) / 2 = 110 and (1000 -
  // 960) / 2 = 20.
  EXPECT_EQ(LetterboxViewport(1500, 1000), (Rect::Sized(110, 20, 1280, 960)));
  EXPECT_EQ(LetterboxViewport(2000, 970), (Rect::Sized(360, 5, 1280, 960)));
  // An odd pixel left over cannot be split; 1 / 2 rounds down to 0, so it ends up at the right and
  // the bottom.
  EXPECT_EQ(LetterboxViewport(641, 481), (Rect::Sized(0, 0, 640, 480)));
}

// Auto keeps the whole scale while the picture takes about 85 % of the output's height or more,
// and otherwise does as fit does. Fit keeps the 4:3 shape and rounds sizes down: a height of 1400
// gives a width of 1866.67, so 1866, with a bar of (2400 - 1866) / 2 = 267. Integer never goes
// below scale 1, so in a small output the offsets turn negative and the picture is cut on both
// sides. Even an empty output gives a viewport of 1x1.
TEST(ViewportFor, PlacesThePictureAsEachModeSays) {
  const struct {
    ScalingMode mode;
    int width, height;
    Rect viewport;
  } cases[] = {
      {ScalingMode::kInteger, 1366, 768, Rect::Sized(363, 144, 640, 480)},
      {ScalingMode::kFit, 1366, 768, Rect::Sized(171, 0, 1024, 768)},
      {ScalingMode::kAuto, 1366, 768, Rect::Sized(171, 0, 1024, 768)},    // 480 is 62 % of 768
      {ScalingMode::kAuto, 1920, 1080, Rect::Sized(320, 60, 1280, 960)},  // 89 %: the whole scale
      {ScalingMode::kFit, 1920, 1080, Rect::Sized(240, 0, 1440, 1080)},
      {ScalingMode::kAuto, 3840, 2160, Rect::Sized(640, 120, 2560, 1920)},  // 89 %
      {ScalingMode::kFit, 3840, 2160, Rect::Sized(480, 0, 2880, 2160)},
      {ScalingMode::kAuto, 2400, 1400, Rect::Sized(267, 0, 1866, 1400)},  // 69 %: fit
      {ScalingMode::kInteger, 2400, 1400, Rect::Sized(560, 220, 1280, 960)},
      {ScalingMode::kAuto, 1280, 960, Rect::Sized(0, 0, 1280, 960)},
      {ScalingMode::kAuto, 640, 560, Rect::Sized(0, 40, 640, 480)},  // 85.7 %
      {ScalingMode::kAuto, 640, 570,
       Rect::Sized(0, 45, 640, 480)},  // 84.2 %, but fit gives no more
      // The width sets the whole scale, the height's share alone decides.
      {ScalingMode::kAuto, 1400, 1129, Rect::Sized(60, 84, 1280, 960)},  // 85.03 %
      {ScalingMode::kAuto, 1400, 1130, Rect::Sized(0, 40, 1400, 1050)},  // 84.96 %: fit
      {ScalingMode::kFit, 1000, 800, Rect::Sized(0, 25, 1000, 750)},
      {ScalingMode::kFit, 1000, 700, Rect::Sized(33, 0, 933, 700)},
      // Smaller than the screen: fit and auto scale down, integer cuts.
      {ScalingMode::kFit, 320, 240, Rect::Sized(0, 0, 320, 240)},
      {ScalingMode::kAuto, 320, 240, Rect::Sized(0, 0, 320, 240)},
      {ScalingMode::kAuto, 600, 500, Rect::Sized(0, 25, 600, 450)},
      {ScalingMode::kInteger, 320, 240, Rect::Sized(-160, -120, 640, 480)},
      {ScalingMode::kFit, 0, 0, Rect::Sized(0, 0, 1, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ViewportFor(c.mode, c.width, c.height), c.viewport)
        << static_cast<int>(c.mode) << " " << c.width << "x" << c.height;
  }
}

TEST(ScreenPixelAt, MapsBlocksToPixelsAndTheBarsOutsideTheScreen) {
  const Rect viewport = Rect::Sized(110, 20, 1280, 960);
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
  for (const Rect viewport : {Rect::Sized(0, 0, 640, 480), Rect::Sized(110, 20, 1280, 960),
                              Rect::Sized(7, 3, 1920, 1440)}) {
    for (const Point pixel : {Point{0, 0}, Point{200, 100}, Point{639, 479}}) {
      // The centre is a whole output position. At these whole factors it lies inside the pixel's
      // own block, so it can be mapped back as it is.
      const Point centre = OutputCentreOf(viewport, pixel.x, pixel.y);
      EXPECT_EQ(ScreenPixelAt(viewport, centre.x, centre.y), pixel) << viewport.width();
    }
  }
  // Each block is 2 wide, so its centre is one past its start: 110 + 2 * 200 + 1 = 511 and 20 + 2
  // * 100 + 1 = 221.
  EXPECT_EQ(OutputCentreOf(Rect::Sized(110, 20, 1280, 960), 200, 100), (Point{511, 221}));
}

// Every output pixel maps to the screen pixel whose output pixels hold it
// (the first output pixel of each screen pixel from OutputRectOf), and every
// screen pixel of a picture at least as large as the screen is reachable
// through its centre.
TEST(ScreenPixelAt, AgreesWithOutputRectOfAndOutputCentreOfAtAnyFactor) {
  // The factors are 1, 1.6, about 1.46, 4.5, 0.5 and about 0.78, so blocks of uneven width and
  // pictures smaller than the screen are covered too.
  for (const Rect viewport :
       {Rect::Sized(0, 0, 640, 480), Rect::Sized(171, 0, 1024, 768), Rect::Sized(33, 0, 933, 700),
        Rect::Sized(3, 9, 2880, 2160), Rect::Sized(0, 0, 320, 240), Rect::Sized(5, 0, 500, 375)}) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      const Rect column = OutputRectOf(viewport, x, 0, x, 0);
      // The rectangle's ends are inclusive. In a picture narrower than the screen some columns own
      // no output pixel; their rectangle is empty and the loop body does not run.
      for (int out = column.x1; out <= column.x2; ++out) {
        // Adding 0.5 asks about the middle of the output pixel rather than its edge, where
        // rounding could fall to either neighbour.
        ASSERT_EQ(ScreenPixelAt(viewport, out + 0.5, viewport.y1 + 0.5).x, x)
            << viewport.width() << " wide, output " << out;
      }
      // With fewer output columns than screen columns some pixels cannot be reached, so this holds
      // only from 640 wide upwards.
      if (viewport.width() >= Screen::kWidth) {
        ASSERT_GE(column.width(), 1) << viewport.width() << " wide, pixel " << x;
        const Point centre = OutputCentreOf(viewport, x, 0);
        ASSERT_EQ(ScreenPixelAt(viewport, centre.x + 0.5, centre.y + 0.5).x, x)
            << viewport.width() << " wide, pixel " << x;
      }
    }
    // Together the columns cover the picture, edge to edge.
    EXPECT_EQ(OutputRectOf(viewport, 0, 0, 639, 479), viewport);
    // Half a pixel before the first edge is the middle of the nearest bar pixel. Even at factor
    // 0.5 that is just one screen pixel out: -0.5 / 0.5 = -1.
    EXPECT_EQ(ScreenPixelAt(viewport, viewport.x1 - 0.5, viewport.y1 - 0.5), (Point{-1, -1}));
    // At factor 0.5 the middle of the next output pixel is already 320.5 / 0.5 = 641, so the
    // checks below ask for at least the screen's size and not for equality.
    const Point past = ScreenPixelAt(viewport, viewport.x2 + 1.5, viewport.y2 + 1.5);
    EXPECT_GE(past.x, 640);
    EXPECT_GE(past.y, 480);
  }
}

TEST(OutputRectOf, CoversThePixelsAndStopsAtThePictureEdge) {
  const Rect viewport = Rect::Sized(110, 20, 1280, 960);
  EXPECT_EQ(OutputRectOf(viewport, 0, 0, 639, 479), (Rect::Sized(110, 20, 1280, 960)));
  // The program's range runs to 640 x 480: one pixel past the picture, cut off.
  EXPECT_EQ(OutputRectOf(viewport, 0, 0, 640, 480), (Rect::Sized(110, 20, 1280, 960)));
  // Both corners belong to the area: 110 + 2 * 220 = 550 for the left edge, and (420 - 220 + 1) *
  // 2 = 402 for the width.
  EXPECT_EQ(OutputRectOf(viewport, 220, 155, 420, 280), (Rect::Sized(550, 330, 402, 252)));
  // The corners may come in either order and give the same rectangle.
  EXPECT_EQ(OutputRectOf(viewport, 420, 280, 220, 155), (Rect::Sized(550, 330, 402, 252)));
}

}  // namespace
}  // namespace kwibo
