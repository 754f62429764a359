/*
 * Runs the program on the SDL machine with default window settings, after the standard descriptors
 * are dealt with; what RunWithSdl returns becomes the exit status.
 */
#include "app/screen_loop.h"
#include "platform/sdl/run_with_sdl.h"
#include "platform/sdl/standard_descriptors.h"

int main() {
  kwibo::OccupyClosedStandardDescriptors();
  return kwibo::RunWithSdl([](kwibo::Machine& machine) { return kwibo::RunProgram(machine); },
                           kwibo::WindowSettings{});
}
