#pragma once

#include "platform/geometry.h"

namespace kwibo {

// The largest whole-number scale at which the 640x480 screen fits an area of
// the given size (the desktop's usable area); at least 1.
int LargestWholeScale(int width, int height);

// Where the screen sits in a window's drawable area: a whole-number scale,
// centred, with black bars around it. All values in output (drawable) pixels.
struct Viewport {
  int x = 0;
  int y = 0;
  int scale = 1;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

Viewport LetterboxViewport(int output_width, int output_height);

// The screen pixel under an output position; positions over the bars give
// pixels outside the screen (negative, or beyond 639 / 479).
Point ScreenPixelAt(const Viewport& viewport, double output_x, double output_y);

// The output position at the centre of a screen pixel, so that mapping it back
// gives the same pixel.
Point OutputCentreOf(const Viewport& viewport, int x, int y);

struct Rect {
  int x;
  int y;
  int width;
  int height;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The output rectangle covering the screen pixels x1..x2, y1..y2 (corners
// included), cut to the picture so that it never reaches into the bars.
Rect OutputRectOf(const Viewport& viewport, int x1, int y1, int x2, int y2);

}  // namespace kwibo
