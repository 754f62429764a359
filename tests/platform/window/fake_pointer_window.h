#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/window/event_mouse_driver.h"
#include "platform/window/input_queue.h"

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
// driver looks, and each wait for the player delivers the next batch. The
// driver pops what they post from `input`.
class FakePointerWindow : public PointerWindow {
 public:
  void PostArrivedEvents() override {
    Post(pending);
    pending.clear();
  }
  void AwaitPlayer() override {
    ++waits;
    if (batches.empty()) throw NothingMoreArrives{};
    const Batch batch = batches.front();
    batches.pop_front();
    Post(batch);
  }
  void ShowPointer(bool visible) override { shown.push_back(visible); }
  void MovePointer(int x, int y) override { moved_to.push_back({x, y}); }
  void ConfinePointer(const Rect& range) override { confined_to.push_back(range); }

  InputQueue input;
  Batch pending;
  std::deque<Batch> batches;
  int waits = 0;
  std::vector<bool> shown;
  std::vector<std::pair<int, int>> moved_to;
  std::vector<Rect> confined_to;

 private:
  void Post(const Batch& batch) {
    for (const FakeEvent& event : batch) {
      const Point at{event.x, event.y};
      input.Post(event.button == 0 ? InputEvent::PointerMoved(at)
                                   : InputEvent::ButtonChanged(event.button, event.down, at));
    }
  }
};

}  // namespace kwibo::testing
