// The program's entry in the browser build: the same program as main.cpp,
// on the page's machine instead of the window's.
#include "app/screen_loop.h"
#include "platform/web/web_machine.h"

int main() {
  return kwibo::RunInBrowser([](kwibo::Machine& machine) { return kwibo::RunProgram(machine); });
}
