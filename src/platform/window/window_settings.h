// WindowSettings: how the window is to be, and how the picture fills it.
#pragma once

#include <vector>

#include "platform/util/rgba_picture.h"

namespace kwibo {

// How the 640x480 picture fills the window.
enum class ScalingMode {
  kAuto,     // the whole-number scale where it fills enough of the height, otherwise fit
  kInteger,  // the largest whole-number scale, letterboxed
  kFit,      // the largest 4:3 picture that fits, scaled sharply
};

// How the window is to be: what the player asked for on the command line, and
// the program's icon.
struct WindowSettings {
  ScalingMode scaling = ScalingMode::kAuto;
  bool fullscreen = false;
  bool muted = false;
  // What the screen shows and what changes on it said through speech-dispatcher.
  bool speech = false;
  // The icon at the sizes a desktop may ask for, each square; with none the
  // desktop shows its own.
  std::vector<RgbaPicture> icons;
};

}  // namespace kwibo
