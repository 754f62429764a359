/*
 * Plays the program against a mouse script queued beforehand: the run ends when the program
 * returns or the script runs dry, and the machine's screen can be read after either.
 */
#include "support/scripted_run.h"

#include "app/program.h"
#include "app/screen_loop.h"
#include "platform/memory/scripted_mouse_driver.h"

namespace kwibo::testing {

void ScriptedRun::Run() {
  try {
    status = RunProgram(machine, kFontFileName, *LanguageNamed(language));
  } catch (const ScriptExhausted&) {
    // Clears any status left by an earlier run.
    status.reset();
  }
}

int CountColour(const ScriptedRun& run, Colour colour, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += PixelAt(run, x, y) == colour;
  }
  return count;
}

Screen ScreenAfter(const std::vector<Point>& clicks) {
  ScriptedRun run;
  for (const Point& click : clicks) run.machine.mouse().Click(click.x, click.y);
  run.Run();
  return run.machine.screen();
}

}  // namespace kwibo::testing
