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

// Whether what the screen shows and what changes on it are said through
// speech-dispatcher.
enum class SpeechWanted {
  kWithAScreenReader,  // when the desktop says its screen reader runs
  kAlways,
  kNever,
};

// How the window is to be: what the player asked for on the command line, and
// the program's icon.
struct WindowSettings {
  ScalingMode scaling = ScalingMode::kAuto;
  bool fullscreen = false;
  bool muted = false;
  SpeechWanted speech = SpeechWanted::kWithAScreenReader;
  // The icon at the sizes a desktop may ask for, each square; with none the
  // desktop shows its own.
  std::vector<RgbaPicture> icons;
};

}  // namespace kwibo
