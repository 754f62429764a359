// The machine in a browser page, and RunInBrowser.
#include "platform/web/web_machine.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/contract/machine_observer.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_page.h"
#include "platform/web/web_speaker.h"
#include "platform/window/arrow_cursor.h"
#include "platform/window/window_machine.h"

namespace kwibo {
namespace {

// The machine in a browser page. Blocking calls (a wait for the mouse, a tone)
// sleep on the browser's event loop, so the page stays responsive and its
// pointer events queue up meanwhile.
class WebMachine : public WindowMachine {
 public:
  explicit WebMachine(MachineObserver& observer) : WindowMachine(observer) {
    web_page::SetArrowImage(ArrowCursorImage(1));
  }

  void OpenGraphics() override {
    screen().Clear();
    canvas_.Invalidate();
    web_page::ShowCanvas();
    // Nothing is presented yet: the first wait or tone shows what the program
    // drew by then.
  }
  void ReturnToTextMode() override { web_page::ShowTerminal(); }

  // The page's terminal takes every line.
  bool PrintLine(std::string_view line) override {
    web_page::PrintLine(line);
    return true;
  }
  void ReportError(std::string_view line) override { web_page::PrintError(line); }

  void Beep() override { speaker_.Beep(); }
  double SecondsSinceMidnight() override { return web_page::LocalSecondsSinceMidnight(); }
  void ClickTargets(const Rect* areas, std::size_t count) override {
    web_page::SetClickTargets({areas, count});
  }

 private:
  // WindowMachine
  bool Present(const Screen& screen, const std::optional<Rect>& changes) override {
    return canvas_.Present(screen, changes);
  }
  void AwaitEvents(std::optional<Clock::duration> longest) override {
    if (longest) {
      // The browser's timers count whole milliseconds; rounding down would
      // wake the program just before the deadline, to sleep again at once.
      const double milliseconds = std::chrono::duration<double, std::milli>(*longest).count();
      web_page::SleepUntilPointerEvent(std::ceil(milliseconds));
    } else {
      web_page::SleepUntilPointerEvent(std::nullopt);
    }
    HandlePendingEvents();
  }
  void StartSound(double frequency_hz, double seconds) override {
    speaker_.Play(frequency_hz, seconds);
  }
  // Only a close cuts a tone short, and nothing closes the page under the
  // program: closing its tab ends the program with it.
  void StopSound() override {}

  void HandlePendingEvents() override {
    while (const std::optional<web_page::PointerEvent> event = web_page::TakePointerEvent()) {
      const Point at{event->x, event->y};
      PostEvent(event->button == 0 ? InputEvent::PointerMoved(at)
                                   : InputEvent::ButtonChanged(event->button, event->down, at));
    }
  }
  // PointerWindow, through WindowMachine
  void ShowPointer(bool visible) override { web_page::ShowArrow(visible); }
  // A page cannot move the system's pointer: the game's arrow moves, and the
  // driver takes the new position as the pointer's.
  void MovePointer(int x, int y) override { web_page::MoveArrow(x, y); }
  void ConfinePointer(const Rect& range) override { web_page::ConfineArrow(range); }

  WebCanvas canvas_;
  WebSpeaker speaker_;
};

}  // namespace

int RunInBrowser(const std::function<int(Machine&)>& program) {
  int status = 1;
  try {
    MachineObserver unobserved;
    const auto machine = std::make_unique<WebMachine>(unobserved);
    status = program(*machine);
  } catch (const std::exception& error) {
    web_page::PrintError(std::string("kwibo: ") + error.what());
  }
  web_page::ProgramEnded(status);
  return status;
}

}  // namespace kwibo
