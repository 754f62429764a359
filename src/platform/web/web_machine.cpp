#include "platform/web/web_machine.h"

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "platform/arrow_cursor.h"
#include "platform/event_mouse_driver.h"
#include "platform/time_of_day.h"
#include "platform/tone_schedule.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_page.h"
#include "platform/web/web_speaker.h"

namespace kwibo {
namespace {

using Clock = ToneSchedule::Clock;

// The machine in a browser page. Blocking calls (a wait for the mouse, a tone)
// sleep on the browser's event loop, so the page stays responsive and its
// pointer events queue up meanwhile.
class WebMachine : public Machine, private PointerWindow {
 public:
  WebMachine() { web_page::SetArrowImage(ArrowCursorImage(1)); }

  Screen& screen() override { return screen_; }
  MouseDriver& mouse_driver() override { return mouse_; }

  void OpenGraphics() override {
    screen_.Clear();
    canvas_.Invalidate();
    web_page::ShowCanvas();
    // Nothing is presented yet: the first wait or tone shows what the program
    // drew by then.
  }

  void ReturnToTextMode() override { web_page::ShowTerminal(); }

  void PrintLine(std::string_view line) override { web_page::PrintLine(line); }
  void ReportError(std::string_view line) override { web_page::PrintError(line); }

  // As on every machine: what was drawn shows before a tone and before a wait;
  // a tone ends on the steady clock after its full duration, following on from
  // the one before; a wait for the player ends the string of tones.
  void Tone(double frequency_hz, double duration_ticks) override {
    canvas_.Present(screen_);
    if (!(duration_ticks > 0.0)) return;
    const std::chrono::duration<double> length(duration_ticks / kTicksPerSecond);
    const Clock::time_point end =
        tones_.Next(Clock::now(), std::chrono::duration_cast<Clock::duration>(length));
    speaker_.Play(frequency_hz, length.count());
    SleepUntil(end);
  }

  void WaitForEvents() override {
    canvas_.Present(screen_);
    tones_.EndString();
    web_page::SleepUntilPointerEvent();
    HandlePendingEvents();
  }

  void Beep() override { speaker_.Beep(); }

  double SecondsSinceMidnight() override { return LocalSecondsSinceMidnight(); }

 private:
  static void SleepUntil(Clock::time_point deadline) {
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
      web_page::SleepMilliseconds(
          std::chrono::duration<double, std::milli>(deadline - now).count());
    }
  }

  // PointerWindow: what the mouse driver asks of the page.
  void HandlePendingEvents() override {
    while (const std::optional<web_page::PointerEvent> event = web_page::TakePointerEvent()) {
      if (event->button == 0) {
        mouse_.PointerMoved(event->x, event->y);
      } else {
        mouse_.ButtonChanged(event->button, event->down, event->x, event->y);
      }
    }
  }

  void ShowPointer(bool visible) override { web_page::ShowArrow(visible); }
  // A page cannot move the system's pointer: the game's arrow moves, and the
  // driver takes the new position as the pointer's.
  void MovePointer(int x, int y) override { web_page::MoveArrow(x, y); }
  void ConfinePointer(const MouseRange& range) override { web_page::ConfineArrow(range); }

  Screen screen_;
  EventMouseDriver mouse_{*this};
  WebCanvas canvas_;
  WebSpeaker speaker_;
  ToneSchedule tones_;
};

}  // namespace

int RunInBrowser(const std::function<int(Machine&)>& program) {
  int status = 1;
  try {
    const auto machine = std::make_unique<WebMachine>();
    status = program(*machine);
  } catch (const std::exception& error) {
    web_page::PrintError(std::string("kwibo: ") + error.what());
  }
  web_page::ProgramEnded(status);
  return status;
}

}  // namespace kwibo
