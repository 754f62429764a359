#pragma once

#include <cstdint>
#include <optional>

#include "platform/contract/machine.h"
#include "platform/contract/machine_observer.h"
#include "platform/contract/program_error.h"
#include "platform/pc/screen.h"
#include "platform/pc/tone_schedule.h"
#include "platform/util/geometry.h"
#include "platform/window/event_mouse_driver.h"

namespace kwibo {

// What every machine with a real window does the same way, whatever shows the
// window (a desktop window, a browser's canvas), over a few hooks that its
// backend gives:
// - what was drawn shows before every wait and every tone;
// - a tone returns at the end of its full duration on a steady clock, not at
//   the sound device's pace, so a string of tones takes exactly the sum of
//   their durations;
// - a wait for the player ends a string of tones;
// - a close request (the window's close button, a stop signal) during any
//   blocking call unwinds it with QuitRequested, back to the screen loop; a
//   tone it cuts short falls silent.
// The backend turns its window's events into PointerMoved, ButtonChanged and
// CloseRequested, and keeps the pointer itself: PointerWindow's
// HandlePendingEvents, ShowPointer, MovePointer and ConfinePointer.
class WindowMachine : public Machine, private PointerWindow {
 public:
  using Clock = ToneSchedule::Clock;

  explicit WindowMachine(MachineObserver& observer) : observer_(observer) {}

  Screen& screen() final { return screen_; }
  MouseDriver& mouse_driver() final { return mouse_; }
  void Tone(double frequency_hz, double duration_ticks) final;

 protected:
  const EventMouseDriver& mouse() const { return mouse_; }

  // The window's events, positions in screen pixels (outside the screen over
  // the window's bars).
  void PointerMoved(Point at) { mouse_.PointerMoved(at.x, at.y); }
  void ButtonChanged(std::uint16_t button, bool down, Point at);
  [[noreturn]] static void CloseRequested() { throw QuitRequested{}; }

 private:
  // Shows the screen in the window when it changed since it was last shown or
  // the window needs repainting; true when a picture went out.
  virtual bool Present(const Screen& screen) = 0;
  // Blocks until an event arrives, or for at most `longest` when it is given;
  // then handles that event and every other one that has arrived.
  virtual void AwaitEvents(std::optional<Clock::duration> longest) = 0;
  // Starts a tone's sound and returns at once; the sound may be silent.
  virtual void StartSound(double frequency_hz, double seconds) = 0;
  // Drops whatever sound is still to play.
  virtual void StopSound() = 0;
  // The steady clock that tones end on.
  virtual Clock::time_point Now() const { return Clock::now(); }

  // PointerWindow: the mouse driver's wait for the player.
  void WaitForEvents() final;

  void ShowScreen();
  // Sleeps on the window's events until the deadline, showing the screen anew
  // whenever they asked for it.
  void WaitUntil(Clock::time_point deadline);

  MachineObserver& observer_;
  Screen screen_;
  EventMouseDriver mouse_{*this};
  ToneSchedule tones_;
};

}  // namespace kwibo
