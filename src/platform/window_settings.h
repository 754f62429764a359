#pragma once

namespace kwibo {

// How the 640x480 picture fills the window.
enum class ScalingMode {
  kAuto,     // the whole-number scale where it fills enough of the height, otherwise fit
  kInteger,  // the largest whole-number scale, letterboxed
  kFit,      // the largest 4:3 picture that fits, scaled sharply
};

// How the player asked the window to be, from the command line.
struct WindowSettings {
  ScalingMode scaling = ScalingMode::kAuto;
  bool fullscreen = false;
  bool muted = false;
};

}  // namespace kwibo
