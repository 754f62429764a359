#include "app/screen_loop.h"
#include "platform/sdl/run_with_sdl.h"

int main() {
  return kwibo::RunWithSdl([](kwibo::Machine& machine) { return kwibo::RunProgram(machine); },
                           kwibo::WindowSettings{});
}
