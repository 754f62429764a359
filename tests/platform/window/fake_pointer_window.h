#pragma once

#include <cstdint>
#include <deque>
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

// A window whose events the test scripts: `pending` have arrived before the
// driver looks, and each wait delivers the next batch.
class FakePointerWindow : public PointerWindow {
 public:
  void HandlePendingEvents() override {
    Deliver(pending);
    pending.clear();
  }
  void WaitForEvents() override {
    ++waits;
    if (batches.empty()) throw NothingMoreArrives{};
    const Batch batch = batches.front();
    batches.pop_front();
    Deliver(batch);
    HandlePendingEvents();
  }
  void ShowPointer(bool visible) override { shown.push_back(visible); }
  void MovePointer(int x, int y) override { moved_to.push_back({x, y}); }
  void ConfinePointer(const MouseRange& range) override { confined_to.push_back(range); }

  EventMouseDriver* driver = nullptr;
  Batch pending;
  std::deque<Batch> batches;
  int waits = 0;
  std::vector<bool> shown;
  std::vector<std::pair<int, int>> moved_to;
  std::vector<MouseRange> confined_to;

 private:
  void Deliver(const Batch& batch) {
    for (const FakeEvent& event : batch) {
      if (event.button == 0) {
        driver->PointerMoved(event.x, event.y);
      } else {
        driver->ButtonChanged(event.button, event.down, event.x, event.y);
      }
    }
  }
};

}  // namespace kwibo::testing
