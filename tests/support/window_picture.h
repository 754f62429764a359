#pragma once

#include <filesystem>
#include <string>

#include "platform/screen.h"
#include "support/x_window.h"

namespace kwibo::testing {

// How a screenshot of the window differs from the screen it should show,
// scaled by a whole number and centred with black bars as the window does.
struct PictureDifference {
  long count = 0;     // window pixels that differ
  std::string first;  // the first of them, described
};
PictureDifference CompareWithScreen(const RgbImage& shot, const Screen& screen);

// Writes the screenshot as a binary PPM (for a person to look at).
void WritePpm(const RgbImage& shot, const std::filesystem::path& path);

}  // namespace kwibo::testing
