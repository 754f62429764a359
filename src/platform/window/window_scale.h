// The scaling rules: the largest scale and the picture's viewport.
#pragma once

#include "platform/util/geometry.h"
#include "platform/window/window_settings.h"

namespace kwibo {

// The largest whole-number scale at which the 640x480 screen fits an area of
// the given size (the desktop's usable area); at least 1.
int LargestWholeScale(int width, int height);

// A viewport is where the screen's picture sits in a window's drawable area
// and how large it is, centred, with black bars around it: a Rect in output
// (drawable) pixels.

// The largest whole-number scale, at least 1 (cut off when the area is
// smaller than the screen).
Rect LetterboxViewport(int output_width, int output_height);
// The largest 4:3 picture that fits, smaller than the screen where the area is.
Rect FitViewport(int output_width, int output_height);
// The viewport of the scaling mode: auto takes the whole-number scale when the
// picture fits at it and fills at least 85 % of the height, otherwise fit.
Rect ViewportFor(ScalingMode mode, int output_width, int output_height);

// The screen pixel under an output position (a point, not a pixel: the centre
// of output pixel x is x + 0.5); positions over the bars give pixels outside
// the screen (negative, or beyond 639 / 479).
Point ScreenPixelAt(const Rect& viewport, double output_x, double output_y);

// The output pixel whose centre lies in the screen pixel, so that mapping it
// back gives the same pixel wherever the picture is at least the screen's size.
Point OutputCentreOf(const Rect& viewport, int x, int y);

// The output pixels that map back to the screen pixels x1..x2, y1..y2 (corners
// included), cut to the picture so that it never reaches into the bars.
Rect OutputRectOf(const Rect& viewport, int x1, int y1, int x2, int y2);

}  // namespace kwibo
