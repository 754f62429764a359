// Machine: what the program asks of its machine.
#pragma once

#include <string_view>

#include "platform/contract/mouse_driver.h"

namespace kwibo {

// The emulated PC's screen (platform/pc/screen.h), which the contract hands
// out but does not draw on.
class Screen;
// The screen in words (platform/util/screen_description.h).
struct ScreenDescription;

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
  // A line of text in UTF-8 on the console (standard output); returns whether
  // it was written. When the console takes no more (a full disk, a closed
  // pipe), the machine says so once on standard error, and no later line is
  // written.
  virtual bool PrintLine(std::string_view line) = 0;
  // A line on standard error: warnings and fatal errors.
  virtual void ReportError(std::string_view line) = 0;

  // A square wave for its full duration; returns when it has sounded. Shows
  // what was drawn before it, and keeps the window responsive meanwhile.
  virtual void Tone(double frequency_hz, double duration_ticks) = 0;
  // The console bell: a short beep from the speaker.
  virtual void Beep() = 0;

  virtual double SecondsSinceMidnight() = 0;

  // The screen now shown, in words (platform/util/screen_description.h): its
  // name, its lines, each place that takes a click with its name and the
  // area its hit test accepts, and what changed since the last time. The
  // program hands it over before every wait for a click. A machine may
  // present it to the player (the page outlines the target under a finger
  // and lets keys move the arrow over the targets, the desktop speaks it);
  // the game's behaviour never depends on it.
  virtual void DescribeScreen(const ScreenDescription& screen) { static_cast<void>(screen); }
};

}  // namespace kwibo
