// The game as the kwibo binary plays it, in a window scaled by the mode its
// one argument names (auto, integer or fit), for the window tests of each
// scaling mode. The font is the one in the current folder.
#include <cstdio>
#include <string>

#include "app/screen_loop.h"
#include "platform/sdl/run_with_sdl.h"

int main(int argc, char** argv) {
  kwibo::WindowSettings settings;
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode == "integer") {
    settings.scaling = kwibo::ScalingMode::kInteger;
  } else if (mode == "fit") {
    settings.scaling = kwibo::ScalingMode::kFit;
  } else if (mode != "auto") {
    std::fputs("usage: kwibo_scaled auto|integer|fit\n", stderr);
    return 2;
  }
  return kwibo::RunWithSdl([](kwibo::Machine& machine) { return kwibo::RunProgram(machine); },
                           settings);
}
