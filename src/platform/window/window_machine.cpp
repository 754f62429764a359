/*
 * Runs the blocking calls of a machine with a window over its backend's hooks. Input events wait
 * in a queue, from which the mouse driver takes them one by one through PendingInput and
 * NextInput; these turn to the backend only when the queue is empty. Tone waits through the mouse
 * driver too, so input is still taken while it sounds.
 */
#include "platform/window/window_machine.h"

#include <chrono>

#include "platform/contract/program_error.h"

namespace kwibo {

void WindowMachine::Tone(double frequency_hz, double duration_ticks) {
  ShowScreen();
  // The negated test also turns away NaN; the screen has been shown by then in either case.
  if (!(duration_ticks > 0.0)) return;
  const std::chrono::duration<double> length(duration_ticks / kTicksPerSecond);
  const Clock::time_point end =
      tones_.Next(Now(), std::chrono::duration_cast<Clock::duration>(length));
  StartSound(frequency_hz, length.count());
  try {
    mouse_.FollowInputUntil(end);
  } catch (const QuitRequested&) {
    StopSound();
    throw;
  }
}

void WindowMachine::ButtonChanged(std::uint16_t button, bool down, Point at) {
  observer_.ButtonChanged(down);
  Queue({InputEvent::Kind::kButtonChanged, button, down, at});
}

std::optional<InputEvent> WindowMachine::PendingInput() {
  if (input_.empty()) HandlePendingEvents();
  return Dequeue();
}

std::optional<InputEvent> WindowMachine::NextInput(std::optional<Clock::time_point> deadline) {
  // Loops because the events awaited may queue no input. Input already queued is returned even
  // past the deadline.
  while (input_.empty()) {
    ShowScreen();
    if (!deadline) {
      // A wait for the player.
      tones_.EndString();
      observer_.WaitBegan();
      AwaitEvents(std::nullopt);
      continue;
    }
    const Clock::time_point now = Now();
    if (now >= *deadline) return std::nullopt;
    AwaitEvents(*deadline - now);
  }
  return Dequeue();
}

std::optional<InputEvent> WindowMachine::Dequeue() {
  if (input_.empty()) return std::nullopt;
  const InputEvent event = input_.front();
  input_.pop_front();
  return event;
}

void WindowMachine::ShowScreen() {
  if (Present(screen_, screen_.TakeChanges())) observer_.Presented();
}

}  // namespace kwibo
