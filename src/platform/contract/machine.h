// Machine: what the program asks of its machine.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/contract/mouse_driver.h"

namespace kwibo {

// The emulated PC's screen (platform/pc/screen.h), which the contract hands
// out but does not draw on.
class Screen;
// A rectangle of the screen (platform/util/geometry.h).
struct Rect;

// Clock ticks of the PC timer, in which tone durations are given.
inline constexpr double kTicksPerSecond = 18.2;

// What the game needs of its machine: the graphics screen, the mouse driver, the
// speaker, the clock and the text console. Each backend in a folder of its own
// under platform/ gives one: sdl/ a desktop window, web/ a browser page,
// memory/ everything kept in memory for the tests.
class Machine {
 public:
  virtual ~Machine() = default;

  virtual Screen& screen() = 0;
  virtual MouseDriver& mouse_driver() = 0;

  // Opens the 640x480 graphics screen, cleared to colour 0.
  virtual void OpenGraphics() = 0;
  // Leaves graphics for the text console: the window closes.
  virtual void ReturnToTextMode() = 0;
  // A line of text on the console (standard output); returns whether it was
  // written. When the console takes no more (a full disk, a closed pipe),
  // the machine says so once on standard error, and no later line is written.
  virtual bool PrintLine(std::string_view line) = 0;
  // A line on standard error: warnings and fatal errors.
  virtual void ReportError(std::string_view line) = 0;

  // A square wave for its full duration; returns when it has sounded. Shows
  // what was drawn before it, and keeps the window responsive meanwhile.
  virtual void Tone(double frequency_hz, double duration_ticks) = 0;
  // The console bell: a short beep from the speaker.
  virtual void Beep() = 0;

  virtual double SecondsSinceMidnight() = 0;

  // The areas a click acts on in the screen now shown, until the next call:
  // the same areas its hit tests compare with. A machine may show the player
  // which one a press is over (the page outlines it under a finger); the
  // game's behaviour never depends on it.
  virtual void ClickTargets(const Rect* areas, std::size_t count) {
    static_cast<void>(areas);
    static_cast<void>(count);
  }
};

}  // namespace kwibo
