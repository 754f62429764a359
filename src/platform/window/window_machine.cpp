#include "platform/window/window_machine.h"

#include <chrono>

namespace kwibo {

void WindowMachine::Tone(double frequency_hz, double duration_ticks) {
  ShowScreen();
  if (!(duration_ticks > 0.0)) return;
  const std::chrono::duration<double> length(duration_ticks / kTicksPerSecond);
  const Clock::time_point end =
      tones_.Next(Now(), std::chrono::duration_cast<Clock::duration>(length));
  StartSound(frequency_hz, length.count());
  try {
    WaitUntil(end);
  } catch (const QuitRequested&) {
    StopSound();
    throw;
  }
}

void WindowMachine::ButtonChanged(std::uint16_t button, bool down, Point at) {
  observer_.ButtonChanged(down);
  mouse_.ButtonChanged(button, down, at.x, at.y);
}

void WindowMachine::WaitForEvents() {
  ShowScreen();
  tones_.EndString();
  observer_.WaitBegan();
  AwaitEvents(std::nullopt);
}

void WindowMachine::ShowScreen() {
  if (Present(screen_)) observer_.Presented();
}

void WindowMachine::WaitUntil(Clock::time_point deadline) {
  for (;;) {
    ShowScreen();
    const Clock::time_point now = Now();
    if (now >= deadline) return;
    AwaitEvents(deadline - now);
  }
}

}  // namespace kwibo
