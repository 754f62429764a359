/*
 * Converts both ways between screen pixels and the output pixels of a window showing the picture
 * at a whole-number scale, with offset and scale taken from one Viewport.
 */
#include "platform/window_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"

namespace kwibo {

int LargestWholeScale(int width, int height) {
  return std::max(1, std::min(width / Screen::kWidth, height / Screen::kHeight));
}

Viewport LetterboxViewport(int output_width, int output_height) {
  const int scale = LargestWholeScale(output_width, output_height);
  // At 1920x1080 the scale is 2 and the offsets are 320 and 60; an output narrower than the screen
  // gives a negative x.
  return {(output_width - Screen::kWidth * scale) / 2,
          (output_height - Screen::kHeight * scale) / 2, scale};
}

Point ScreenPixelAt(const Viewport& viewport, double output_x, double output_y) {
  // A plain cast would turn -0.5 into 0 and count a bar position as picture.
  return {static_cast<int>(std::floor((output_x - viewport.x) / viewport.scale)),
          static_cast<int>(std::floor((output_y - viewport.y) / viewport.scale))};
}

Point OutputCentreOf(const Viewport& viewport, int x, int y) {
  return {viewport.x + x * viewport.scale + viewport.scale / 2,
          viewport.y + y * viewport.scale + viewport.scale / 2};
}

Rect OutputRectOf(const Viewport& viewport, int x1, int y1, int x2, int y2) {
  const int left = std::clamp(std::min(x1, x2), 0, Screen::kWidth);
  // The + 1 makes this edge exclusive; corners wholly outside clamp to equal edges, giving width
  // 0.
  const int right = std::clamp(std::max(x1, x2) + 1, 0, Screen::kWidth);
  const int top = std::clamp(std::min(y1, y2), 0, Screen::kHeight);
  const int bottom = std::clamp(std::max(y1, y2) + 1, 0, Screen::kHeight);
  return {viewport.x + left * viewport.scale, viewport.y + top * viewport.scale,
          (right - left) * viewport.scale, (bottom - top) * viewport.scale};
}

}  // namespace kwibo
