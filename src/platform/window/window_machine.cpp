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

void WindowMachine::DescribeScreen(const ScreenDescription& screen) {
  shown_ = screen;
  ScreenDescribed(shown_);
  if (!shown_.news.empty()) Say(shown_.news);
  FollowKeys(mouse_.at());
}

void WindowMachine::PostEvent(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::kButtonChanged) observer_.ButtonChanged(event.down);
  input_.Post(event);
  if (!keys_in_use_ || event.kind == InputEvent::Kind::kCloseRequested) return;
  if (event.kind == InputEvent::Kind::kPointerMoved) {
    // The window tells the moves of the system pointer that keys made, late.
    for (auto area = keyed_areas_.begin(); area != keyed_areas_.end(); ++area) {
      if (area->Contains(event.at)) {
        keyed_areas_.erase(keyed_areas_.begin(), area + 1);
        return;
      }
    }
  }
  // The mouse takes over from the keys.
  keys_in_use_ = false;
  keyed_areas_.clear();
  FollowKeys(event.at);
}

void WindowMachine::AwaitPlayer() {
  ShowScreen();
  tones_.EndString();
  observer_.WaitBegan();
  if (PostKeys()) return;
  AwaitEvents(std::nullopt);
}

bool WindowMachine::PostKeys() {
  if (keys_.empty()) return false;
  Point at = mouse_.at();
  while (!keys_.empty()) {
    const TargetKey key = keys_.front();
    keys_.pop_front();
    keys_in_use_ = true;
    const std::optional<std::size_t> target = TargetForKey(shown_, key, at);
    if (!target) continue;
    const NamedTarget& chosen = shown_.targets[*target];
    at = Middle(chosen.area);
    MovePointer(at.x, at.y);
    keyed_areas_.push_back(chosen.area);
    input_.Post(InputEvent::PointerMoved(at));
    FollowKeys(at);
    if (key != TargetKey::kPress) {
      Say(chosen.name);
      continue;
    }
    for (const bool down : {true, false}) {
      observer_.ButtonChanged(down);
      input_.Post(InputEvent::ButtonChanged(MouseDriver::kLeftButton, down, at));
    }
    break;
  }
  return true;
}

void WindowMachine::FollowKeys(Point at) {
  std::optional<Rect> area;
  if (keys_in_use_) {
    for (const NamedTarget& target : shown_.targets) {
      if (target.area.Contains(at)) area = target.area;
    }
  }
  if (area == outlined_) return;
  outlined_ = area;
  OutlineTarget(outlined_);
}

void WindowMachine::ShowScreen() {
  if (Present(screen_, screen_.TakeChanges())) observer_.Presented();
}

}  // namespace kwibo
