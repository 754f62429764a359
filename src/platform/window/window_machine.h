// WindowMachine: what every machine with a real window does the same way.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/contract/machine.h"
#include "platform/contract/machine_observer.h"
#include "platform/pc/screen.h"
#include "platform/pc/tone_schedule.h"
#include "platform/util/geometry.h"
#include "platform/util/screen_description.h"
#include "platform/util/target_keys.h"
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
// Keys drive the same pointer, for a player without a mouse: a backend hands
// over the target keys its window gets (PressTargetKey), and each acts when
// the program next waits for the player, on the targets of the screen as it
// was described for that wait. A move key puts the pointer in the middle of
// its target, a press key presses and releases the left button there: the
// mouse driver gets input events as a pointer makes them, and the game sees
// its mouse. A key pressed during a throw waits for the throw. While keys
// are in use, the target under the pointer is outlined; a move of the mouse
// that no key made, or a press of its buttons, ends that.
class WindowMachine : public Machine, private PointerWindow {
 public:
  using Clock = ToneSchedule::Clock;

  explicit WindowMachine(MachineObserver& observer) : observer_(observer) {}

  Screen& screen() final { return screen_; }
  MouseDriver& mouse_driver() final { return mouse_; }
  // Sounds the tone and waits for its end, taking the window's input
  // meanwhile.
  void Tone(double frequency_hz, double duration_ticks) final;
  void DescribeScreen(const ScreenDescription& screen) final;

 protected:
  // Posts one of the window's input events for the mouse driver; positions in
  // screen pixels (outside the screen over the window's bars).
  void PostEvent(const InputEvent& event);
  // One of the keys that drive the pointer over the screen's targets.
  void PressTargetKey(TargetKey key) { keys_.push_back(key); }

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
  // The screen in words, as the program described it for the wait to come.
  virtual void ScreenDescribed(const ScreenDescription& /*screen*/) {}
  // Outlines the area of the target the keys are on, in screen pixels, over
  // the picture and never in the screen; none takes the outline away.
  virtual void OutlineTarget(const std::optional<Rect>& /*area*/) {}
  // Says a sentence to a player who listens: what changed on the screen, the
  // name of the target a key went to. A newer sentence may cut an older one
  // short.
  virtual void Say(std::string_view /*sentence*/) {}

  // PointerWindow: the mouse driver's waits.
  void PostArrivedEvents() final { HandlePendingEvents(); }
  void AwaitPlayer() final;

  void ShowScreen();
  // Turns the keys pressed so far into input events, up to the first that
  // clicks: the keys after a click act on the screen that click leads to.
  // True when any key was taken.
  bool PostKeys();
  // Outlines the target under `at` while keys are in use.
  void FollowKeys(Point at);

  MachineObserver& observer_;
  Screen screen_;
  InputQueue input_;
  EventMouseDriver mouse_{input_, *this};
  ToneSchedule tones_;
  ScreenDescription shown_;
  std::deque<TargetKey> keys_;
  bool keys_in_use_ = false;
  // The targets keys put the system pointer over, whose moves the window has
  // yet to tell; oldest first.
  std::deque<Rect> keyed_areas_;
  std::optional<Rect> outlined_;
};

}  // namespace kwibo
