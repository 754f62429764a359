#include "app/screen_loop.h"
#include "platform/sdl/machine.h"

int main() {
  return kwibo::RunWithSdl([](kwibo::Machine& machine) { return kwibo::RunProgram(machine); });
}
