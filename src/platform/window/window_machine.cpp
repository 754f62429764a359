// The rules every window's machine keeps: presents, tones and waits.
#include "platform/window/window_machine.h"

#include <chrono>

#include "platform/contract/program_error.h"

namespace kwibo {

void WindowMachine::Tone(double frequency_hz, double duration_ticks) {
  ShowScreen();
  if (!(duration_ticks > 0.0)) return;
  const std::chrono::duration<double> length(duration_ticks / kTicksPerSecond);
  const Clock::time_point end =
      tones_.Next(Now(), std::chrono::duration_cast<Clock::duration>(length));
  StartSound(frequency_hz, length.count());
  try {
    // The window stays in use while the tone sounds: the pointer follows the
    // player's hand, a button pressed now is held by the tone's end, the
    // picture is repainted where the window asks for it, and a close request
    // cuts the tone short.
    for (Clock::time_point now = Now(); now < end; now = Now()) {
      AwaitEvents(end - now);
      mouse_.ApplyPostedEvents();
      ShowScreen();
    }
  } catch (const QuitRequested&) {
    StopSound();
    throw;
  }
}

void WindowMachine::PostEvent(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::kButtonChanged) observer_.ButtonChanged(event.down);
  input_.Post(event);
}

void WindowMachine::AwaitPlayer() {
  ShowScreen();
  tones_.EndString();
  observer_.WaitBegan();
  AwaitEvents(std::nullopt);
}

void WindowMachine::ShowScreen() {
  if (Present(screen_, screen_.TakeChanges())) observer_.Presented();
}

}  // namespace kwibo
