// The browser program's entry: the game on the page's canvas.
#include "app/screen_loop.h"
#include "platform/web/web_machine.h"

// The page has no command line, and it has fetched the font into the
// program's current folder before starting it.
int main() {
  return kwibo::RunInBrowser([](kwibo::Machine& machine) { return kwibo::RunProgram(machine); });
}
