#include "platform/window/window_machine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "platform/contract/program_error.h"

namespace kwibo {
namespace {

using Clock = WindowMachine::Clock;
using std::chrono::milliseconds;

// A tone of so many milliseconds, in clock ticks.
double Ticks(int length_ms) {
  return length_ms * kTicksPerSecond / 1000.0;
}

// What arrives during the waits, so long after the one before it.
struct Arrival {
  enum class Kind { kRepaint, kPress, kRelease, kClose };
  Clock::duration after;
  Kind kind;
};

// Thrown when the program waits for the player and the test scripted nothing more.
struct NothingMoreArrives {};

class RecordingObserver : public MachineObserver {
 public:
  void Presented() override { moments.push_back("presented"); }
  void WaitBegan() override { moments.push_back("wait"); }
  void ButtonChanged(bool down) override { moments.push_back(down ? "down" : "up"); }

  std::vector<std::string> moments;
};

// A backend that records what the shared rules ask of it, on a clock that
// moves only when a wait passes or the test moves it.
class FakeWindowMachine : public WindowMachine {
 public:
  explicit FakeWindowMachine(MachineObserver& observer) : WindowMachine(observer) {}

  void OpenGraphics() override {}
  void ReturnToTextMode() override {}
  bool PrintLine(std::string_view) override { return true; }
  void ReportError(std::string_view) override {}
  void Beep() override {}
  double SecondsSinceMidnight() override { return 0.0; }

  // The player's next change of the buttons, by request 5 as the mouse
  // services ask: the state first, then a wait for the change.
  std::uint16_t WaitForButtons() {
    MouseRegisters registers;
    registers.ax = 5;
    mouse_driver().Interrupt(registers);
    registers.ax = 5;
    mouse_driver().Interrupt(registers);
    return registers.ax;
  }

  milliseconds Elapsed() const {
    return std::chrono::round<milliseconds>(now_ - Clock::time_point{});
  }
  void Advance(milliseconds length) { now_ += length; }

  std::deque<Arrival> arrivals;
  std::vector<std::string> calls;

 private:
  bool Present(const Screen& /*screen*/, const std::optional<Rect>& changes) override {
    if (!changes && !repaint_) return false;
    repaint_ = false;
    calls.push_back("present");
    return true;
  }

  void AwaitEvents(std::optional<Clock::duration> longest) override {
    calls.push_back(longest ? "await until" : "await the player");
    if (arrivals.empty() || (longest && arrivals.front().after > *longest)) {
      if (!longest) throw NothingMoreArrives{};
      now_ += *longest;
      if (!arrivals.empty()) arrivals.front().after -= *longest;
      return;
    }
    const Arrival arrival = arrivals.front();
    arrivals.pop_front();
    now_ += arrival.after;
    switch (arrival.kind) {
      case Arrival::Kind::kRepaint:
        repaint_ = true;
        return;
      case Arrival::Kind::kPress:
      case Arrival::Kind::kRelease:
        PostEvent(InputEvent::ButtonChanged(EventMouseDriver::kLeftButton,
                                            arrival.kind == Arrival::Kind::kPress, {100, 100}));
        return;
      case Arrival::Kind::kClose:
        PostEvent(InputEvent::CloseRequested());
    }
  }

  void StartSound(double frequency_hz, double) override {
    calls.push_back("sound " + std::to_string(static_cast<int>(frequency_hz)));
  }
  void StopSound() override { calls.push_back("silence"); }
  Clock::time_point Now() const override { return now_; }

  void HandlePendingEvents() override {}

  void ShowPointer(bool) override {}
  void MovePointer(int, int) override {}
  void ConfinePointer(const Rect&) override {}

  Clock::time_point now_{};
  bool repaint_ = false;
};

class WindowMachineTest : public ::testing::Test {
 protected:
  RecordingObserver observer;
  FakeWindowMachine machine{observer};
};

using Calls = std::vector<std::string>;

TEST_F(WindowMachineTest, AToneShowsTheDrawingFirstAndLastsItsFullDurationThoughEventsWakeIt) {
  machine.screen().Pixel(10, 10, vga::kRed);
  machine.arrivals = {{milliseconds(4), Arrival::Kind::kRepaint}};
  machine.Tone(440.0, Ticks(10));
  EXPECT_EQ(machine.calls,
            (Calls{"present", "sound 440", "await until", "present", "await until"}));
  EXPECT_EQ(machine.Elapsed(), milliseconds(10));
  EXPECT_EQ(observer.moments, (Calls{"presented", "presented"}));
}

TEST_F(WindowMachineTest, AToneOfNoDurationOnlyShowsTheDrawing) {
  machine.screen().Pixel(10, 10, vga::kRed);
  machine.Tone(440.0, 0.0);
  EXPECT_EQ(machine.calls, (Calls{"present"}));
  EXPECT_EQ(machine.Elapsed(), milliseconds(0));
}

TEST_F(WindowMachineTest, TonesFollowOnUntilAWaitForThePlayerEndsTheString) {
  machine.Tone(110.0, Ticks(10));
  machine.Advance(milliseconds(3));  // the drawing between two tones
  machine.Tone(120.0, Ticks(10));
  EXPECT_EQ(machine.Elapsed(), milliseconds(20));

  // The player clicks 5 ms later, well within the follow-on slack: the next
  // tone starts at the click, not where the last one ended.
  machine.arrivals = {{milliseconds(5), Arrival::Kind::kPress}};
  EXPECT_EQ(machine.WaitForButtons(), EventMouseDriver::kLeftButton);
  EXPECT_EQ(machine.Elapsed(), milliseconds(25));
  machine.Tone(130.0, Ticks(10));
  EXPECT_EQ(machine.Elapsed(), milliseconds(35));
}

TEST_F(WindowMachineTest, TheObserverSeesEveryPresentEveryWaitForThePlayerAndEveryButton) {
  machine.screen().Pixel(10, 10, vga::kRed);
  machine.arrivals = {{milliseconds(50), Arrival::Kind::kPress},
                      {milliseconds(80), Arrival::Kind::kRelease}};
  EXPECT_EQ(machine.WaitForButtons(), EventMouseDriver::kLeftButton);
  MouseRegisters registers;
  registers.ax = 5;
  machine.mouse_driver().Interrupt(registers);
  EXPECT_EQ(registers.ax, 0);

  EXPECT_EQ(machine.calls, (Calls{"present", "await the player", "await the player"}));
  EXPECT_EQ(observer.moments, (Calls{"presented", "wait", "down", "wait", "up"}));
}

// The driver takes the input while a tone sounds: a button pressed then is
// held by the tone's end, not left waiting in the queue for the next wait.
TEST_F(WindowMachineTest, InputDuringAToneReachesTheMouseDriverByItsEnd) {
  machine.arrivals = {{milliseconds(4), Arrival::Kind::kPress}};
  machine.Tone(440.0, Ticks(10));
  MouseRegisters registers;
  registers.ax = 3;  // the position request: buttons in bx
  machine.mouse_driver().Interrupt(registers);
  EXPECT_EQ(registers.bx, EventMouseDriver::kLeftButton);
  EXPECT_EQ(machine.Elapsed(), milliseconds(10));
  EXPECT_EQ(observer.moments, (Calls{"down"}));
}

TEST_F(WindowMachineTest, ACloseRequestUnwindsATone) {
  machine.arrivals = {{milliseconds(2), Arrival::Kind::kClose}};
  EXPECT_THROW(machine.Tone(440.0, Ticks(10)), QuitRequested);
  EXPECT_EQ(machine.calls, (Calls{"sound 440", "await until", "silence"}));
}

TEST_F(WindowMachineTest, ACloseRequestUnwindsAWaitForThePlayer) {
  machine.arrivals = {{milliseconds(2), Arrival::Kind::kClose}};
  EXPECT_THROW(machine.WaitForButtons(), QuitRequested);
  EXPECT_EQ(machine.calls, (Calls{"await the player"}));
}

}  // namespace
}  // namespace kwibo
