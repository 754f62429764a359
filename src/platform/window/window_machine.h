// WindowMachine: what every machine with a real window does the same way.
#pragma once

#include <optional>

#include "platform/contract/machine.h"
#include "platform/contract/machine_observer.h"
#include "platform/pc/screen.h"
#include "platform/pc/tone_schedule.h"
#include "platform/util/geometry.h"
#include "platform/window/event_mouse_driver.h"
#include "platform/window/input_event.h"
#include "platform/window/input_queue.h"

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
// Input flows one way: the backend turns its window's native events into the
// program's own input events and posts them (PostEvent) to one queue, which
// the mouse driver pops, whether it waits for the player or a tone sounds.
// The backend keeps the system pointer itself: ShowPointer, MovePointer,
// ConfinePointer.
class WindowMachine : public Machine, private PointerWindow {
 public:
  using Clock = ToneSchedule::Clock;

  explicit WindowMachine(MachineObserver& observer) : observer_(observer) {}

  Screen& screen() final { return screen_; }
  MouseDriver& mouse_driver() final { return mouse_; }
  // Sounds the tone and waits for its end, taking the window's input
  // meanwhile.
  void Tone(double frequency_hz, double duration_ticks) final;

 protected:
  // Posts one of the window's input events for the mouse driver; positions in
  // screen pixels (outside the screen over the window's bars).
  void PostEvent(const InputEvent& event);

 private:
  // Shows the screen in the window where it changed (`changes`, drawn since
  // the last present) or all of it where the window needs repainting; true
  // when a picture went out.
  virtual bool Present(const Screen& screen, const std::optional<Rect>& changes) = 0;
  // Blocks until a native event arrives, or for at most `longest` when it is
  // given; then handles that event and every other one that has arrived.
  virtual void AwaitEvents(std::optional<Clock::duration> longest) = 0;
  // Handles the native events that have already arrived, without waiting.
  virtual void HandlePendingEvents() = 0;
  // Starts a tone's sound and returns at once; the sound may be silent.
  virtual void StartSound(double frequency_hz, double seconds) = 0;
  // Drops whatever sound is still to play.
  virtual void StopSound() = 0;
  // The steady clock that tones end on.
  virtual Clock::time_point Now() const { return Clock::now(); }

  // PointerWindow: the mouse driver's waits.
  void PostArrivedEvents() final { HandlePendingEvents(); }
  void AwaitPlayer() final;

  void ShowScreen();

  MachineObserver& observer_;
  Screen screen_;
  InputQueue input_;
  EventMouseDriver mouse_{input_, *this};
  ToneSchedule tones_;
};

}  // namespace kwibo
