#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/languages.h"
#include "platform/memory/memory_machine.h"
#include "platform/pc/screen.h"
#include "platform/util/geometry.h"

namespace kwibo::testing {

// The whole program from start-up on the in-memory machine. The test writes the
// mouse script, runs, and reads the screen, the sounds and the printed lines.
struct ScriptedRun {
  // The clock reading seeds the random numbers, so it fixes the dice.
  explicit ScriptedRun(bool mouse_present = true, double seconds_since_midnight = 43200.0)
      : machine(mouse_present, seconds_since_midnight) {}

  // Runs until the program ends (status is set) or the script runs out
  // (status stays empty and the screen shows where it stopped).
  void Run();

  MemoryMachine machine;
  // The language the program speaks, by its code.
  std::string_view language = DefaultLanguage().code;
  std::optional<int> status;
};

// The colour at (x, y) of the run's screen.
inline Colour PixelAt(const ScriptedRun& run, int x, int y) {
  return run.machine.screen().At(x, y);
}

// How many pixels of the run's screen between two corners (both included)
// have the colour.
int CountColour(const ScriptedRun& run, Colour colour, int x1, int y1, int x2, int y2);

// The screen the program shows after these clicks from start-up, as the
// in-memory machine draws it: what a real window must show after them.
Screen ScreenAfter(const std::vector<Point>& clicks);

}  // namespace kwibo::testing
