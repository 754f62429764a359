// The scaling rules: the window's scale and where the picture sits.
#include "platform/window/window_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/pc/screen.h"

namespace kwibo {
namespace {

// The share of the available height a whole-number scale must fill for auto
// to keep it.
constexpr double kWholeScaleLeastHeightShare = 0.85;

Rect Centred(int output_width, int output_height, int width, int height) {
  return Rect::Sized((output_width - width) / 2, (output_height - height) / 2, width, height);
}

// The first output pixel (from the picture's edge) whose centre maps to
// source pixel `source` or beyond, on an axis of `size` source pixels shown
// on `shown` output pixels: the smallest o with (o + 1/2) * size / shown >=
// source.
int FirstOutputOf(int source, int size, int shown) {
  const long long numerator = 2LL * source * shown - size;
  if (numerator <= 0) return 0;
  const long long denominator = 2LL * size;
  return static_cast<int>((numerator + denominator - 1) / denominator);
}

}  // namespace

int LargestWholeScale(int width, int height) {
  return std::max(1, std::min(width / Screen::kWidth, height / Screen::kHeight));
}

Rect LetterboxViewport(int output_width, int output_height) {
  const int scale = LargestWholeScale(output_width, output_height);
  return Centred(output_width, output_height, Screen::kWidth * scale, Screen::kHeight * scale);
}

Rect FitViewport(int output_width, int output_height) {
  // The whole width where the height allows it, else the whole height.
  const bool width_bound = static_cast<long long>(output_width) * Screen::kHeight <=
                           static_cast<long long>(output_height) * Screen::kWidth;
  const int width = width_bound ? output_width : output_height * Screen::kWidth / Screen::kHeight;
  const int height = width_bound ? output_width * Screen::kHeight / Screen::kWidth : output_height;
  return Centred(output_width, output_height, std::max(1, width), std::max(1, height));
}

Rect ViewportFor(ScalingMode mode, int output_width, int output_height) {
  switch (mode) {
    case ScalingMode::kInteger:
      return LetterboxViewport(output_width, output_height);
    case ScalingMode::kFit:
      return FitViewport(output_width, output_height);
    case ScalingMode::kAuto:
      break;
  }
  const Rect whole = LetterboxViewport(output_width, output_height);
  const bool fits = whole.width() <= output_width && whole.height() <= output_height;
  if (fits && whole.height() >= kWholeScaleLeastHeightShare * output_height) return whole;
  return FitViewport(output_width, output_height);
}

Point ScreenPixelAt(const Rect& viewport, double output_x, double output_y) {
  return {
      static_cast<int>(std::floor((output_x - viewport.x1) * Screen::kWidth / viewport.width())),
      static_cast<int>(std::floor((output_y - viewport.y1) * Screen::kHeight / viewport.height()))};
}

Point OutputCentreOf(const Rect& viewport, int x, int y) {
  // The output pixel holding the source pixel's centre.
  const auto at = [](int source, int size, int shown) {
    return static_cast<int>((2LL * source + 1) * shown / (2LL * size));
  };
  return {viewport.x1 + at(x, Screen::kWidth, viewport.width()),
          viewport.y1 + at(y, Screen::kHeight, viewport.height())};
}

Rect OutputRectOf(const Rect& viewport, int x1, int y1, int x2, int y2) {
  const int left = std::clamp(std::min(x1, x2), 0, Screen::kWidth);
  const int right = std::clamp(std::max(x1, x2) + 1, 0, Screen::kWidth);
  const int top = std::clamp(std::min(y1, y2), 0, Screen::kHeight);
  const int bottom = std::clamp(std::max(y1, y2) + 1, 0, Screen::kHeight);
  const auto first_x = [&](int source) {
    return FirstOutputOf(source, Screen::kWidth, viewport.width());
  };
  const auto first_y = [&](int source) {
    return FirstOutputOf(source, Screen::kHeight, viewport.height());
  };
  const int output_left = first_x(left);
  const int output_top = first_y(top);
  return Rect::Sized(viewport.x1 + output_left, viewport.y1 + output_top,
                     first_x(right) - output_left, first_y(bottom) - output_top);
}

}  // namespace kwibo
