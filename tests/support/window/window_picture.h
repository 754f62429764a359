#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/pc/screen.h"
#include "platform/window/window_scale.h"
#include "platform/window/window_settings.h"
#include "support/window/x_window.h"

namespace kwibo::testing {

// How a screenshot of the window differs from the screen it should show,
// placed in the window as the scaling mode places it, with black bars around.
// At a whole-number scale every screen pixel is a square of its palette
// colour; at any other, the picture is the one the program's sharp scaling
// makes (itself held against a reference of its own in the unit tests).
struct PictureDifference {
  long count = 0;     // window pixels that differ
  std::string first;  // the first of them, described
};
// The bits of each channel a display keeps (5, 6, 5 at depth 16): the
// expected colours are cut to them as the display cuts them.
struct ChannelBits {
  int red = 8;
  int green = 8;
  int blue = 8;
};
// `unseen`: a part of the shot not compared (where a compositor draws the
// pointer into it).
PictureDifference CompareWithScreen(const RgbImage& shot, const Screen& screen,
                                    ScalingMode mode = ScalingMode::kAuto,
                                    const ChannelBits& bits = {},
                                    const std::optional<Rect>& unseen = std::nullopt);

// Takes screenshots of the window until one shows the screen or the time is
// up; the difference of the last one (none when it showed).
PictureDifference WaitUntilWindowShows(XConnection& x, XWindowId window, const Screen& screen,
                                       std::chrono::milliseconds timeout,
                                       ScalingMode mode = ScalingMode::kAuto);

// Writes the screenshot as a binary PPM (for a person to look at).
void WritePpm(const RgbImage& shot, const std::filesystem::path& path);

}  // namespace kwibo::testing
