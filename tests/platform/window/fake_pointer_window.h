#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/window/event_mouse_driver.h"

namespace kwibo::testing {

struct FakeEvent {
  std::uint16_t button;  // 0: the pointer only moved
  bool down;
  int x, y;
};
using Batch = std::vector<FakeEvent>;

inline FakeEvent Press(std::uint16_t button, int x, int y) {
  return {button, true, x, y};
}
inline FakeEvent Release(std::uint16_t button, int x, int y) {
  return {button, false, x, y};
}
inline FakeEvent Move(int x, int y) {
  return {0, false, x, y};
}

// Thrown when the driver waits for an event the test has not scripted.
struct NothingMoreArrives {};

// A window whose input the test scripts: `pending` has arrived before the
// driver looks, and each wait delivers the next batch.
class FakePointerWindow : public PointerWindow {
 public:
  std::optional<InputEvent> PendingInput() override {
    if (arrived_.empty()) {
      Deliver(pending);
      pending.clear();
    }
    return Next();
  }
  std::optional<InputEvent> NextInput(std::optional<InputClock::time_point> /*deadline*/) override {
    if (arrived_.empty()) {
      ++waits;
      if (batches.empty()) throw NothingMoreArrives{};
      const Batch batch = batches.front();
      batches.pop_front();
      Deliver(batch);
    }
    return Next();
  }
  void ShowPointer(bool visible) override { shown.push_back(visible); }
  void MovePointer(int x, int y) override { moved_to.push_back({x, y}); }
  void ConfinePointer(const Rect& range) override { confined_to.push_back(range); }

  Batch pending;
  std::deque<Batch> batches;
  int waits = 0;
  std::vector<bool> shown;
  std::vector<std::pair<int, int>> moved_to;
  std::vector<Rect> confined_to;

 private:
  void Deliver(const Batch& batch) {
    for (const FakeEvent& event : batch) {
      arrived_.push_back(
          {event.button == 0 ? InputEvent::Kind::kPointerMoved : InputEvent::Kind::kButtonChanged,
           event.button, event.down, Point{event.x, event.y}});
    }
  }
  std::optional<InputEvent> Next() {
    if (arrived_.empty()) return std::nullopt;
    const InputEvent event = arrived_.front();
    arrived_.pop_front();
    return event;
  }

  std::deque<InputEvent> arrived_;
};

}  // namespace kwibo::testing
