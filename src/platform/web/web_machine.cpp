// The machine in a browser page, and RunInBrowser.
#include "platform/web/web_machine.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/contract/machine_observer.h"
#include "platform/util/screen_description.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_screen_words.h"
#include "platform/web/web_speaker.h"
#include "platform/window/arrow_cursor.h"
#include "platform/window/window_machine.h"

// The page's calls the machine makes (web/kwibo_terminal.js,
// web/kwibo_access.js, web/kwibo_pointer_queue.js, web/kwibo_arrow.js), in
// JavaScript (README.md).
// clang-format off

// Graphics: the canvas shows; text mode: the terminal takes its place.
EM_JS(void, kwibo_show_canvas, (), { Module.kwibo.showCanvas(); });
EM_JS(void, kwibo_show_terminal, (), { Module.kwibo.showTerminal(); });
// A line on the terminal; errors also go to the browser's console.
EM_JS(void, kwibo_print_line, (const char* text, std::size_t length, int error),
      { Module.kwibo.printLine(UTF8ToString(text, length), error != 0); });
// The program has ended with this status.
EM_JS(void, kwibo_program_ended, (int status), { Module.kwibo.programEnded(status); });
// The screen in words before a wait, as JSON (web_screen_words.h).
EM_JS(void, kwibo_describe_screen, (const char* json, std::size_t length),
      { Module.kwibo.describeScreen(JSON.parse(UTF8ToString(json, length))); });
// A pointer event as the page queued it, in screen pixels (outside the screen
// when the pointer was outside the canvas): button (0 for a move), down, x, y.
// 0 when none is queued.
EM_JS(int, kwibo_take_pointer_event, (int* out), {
  var event = Module.kwibo.takePointerEvent();
  if (!event) return 0;
  HEAP32[out >> 2] = event.button;
  HEAP32[(out >> 2) + 1] = event.down ? 1 : 0;
  HEAP32[(out >> 2) + 2] = event.x;
  HEAP32[(out >> 2) + 3] = event.y;
  return 1;
});
// Sleeps on the browser's event loop until the page has queued a pointer
// event, or for at most the given time (none when negative); returns at once
// when an event is queued already. The page stays responsive meanwhile.
EM_ASYNC_JS(void, kwibo_sleep_until_pointer_event, (double longest_milliseconds), {
  var queued = Module.kwibo.pointerEventQueued();
  if (longest_milliseconds < 0) {
    await queued;
    return;
  }
  var timer = 0;
  var timeout = new Promise(function(wake) { timer = setTimeout(wake, longest_milliseconds); });
  await Promise.race([queued, timeout]);
  clearTimeout(timer);
});
// The game's arrow, drawn over the picture where the pointer is.
EM_JS(void, kwibo_set_arrow_image, (const void* argb, int width, int height),
      { Module.kwibo.setArrowImage(HEAPU32, argb, width, height); });
EM_JS(void, kwibo_show_arrow, (int visible), { Module.kwibo.showArrow(visible != 0); });
EM_JS(void, kwibo_move_arrow, (int x, int y), { Module.kwibo.moveArrow(x, y); });
EM_JS(void, kwibo_confine_arrow, (int min_x, int max_x, int min_y, int max_y),
      { Module.kwibo.confineArrow(min_x, max_x, min_y, max_y); });
// The page's local time of day: seconds since midnight, with their fraction.
// (The C library's local time first looks up the time zone's names, which
// costs a new page more than the game's start-up needs.)
EM_JS(double, kwibo_seconds_since_midnight, (), {
  var now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
         now.getMilliseconds() / 1000;
});
// clang-format on

namespace kwibo {
namespace {

void PrintOnPage(std::string_view line, bool error) {
  kwibo_print_line(line.data(), line.size(), error ? 1 : 0);
}

// The machine in a browser page. Blocking calls (a wait for the mouse, a tone)
// sleep on the browser's event loop, so the page stays responsive and its
// pointer events queue up meanwhile.
class WebMachine : public WindowMachine {
 public:
  explicit WebMachine(MachineObserver& observer) : WindowMachine(observer) {
    const CursorImage arrow = ArrowCursorImage(1);
    kwibo_set_arrow_image(arrow.argb.data(), arrow.width, arrow.height);
  }

  void OpenGraphics() override {
    screen().Clear();
    canvas_.Invalidate();
    kwibo_show_canvas();
    // Nothing is presented yet: the first wait or tone shows what the program
    // drew by then.
  }
  void ReturnToTextMode() override { kwibo_show_terminal(); }

  // The page's terminal takes every line.
  bool PrintLine(std::string_view line) override {
    PrintOnPage(line, false);
    return true;
  }
  void ReportError(std::string_view line) override { PrintOnPage(line, true); }

  void Beep() override { speaker_.Beep(); }
  double SecondsSinceMidnight() override { return kwibo_seconds_since_midnight(); }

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
      kwibo_sleep_until_pointer_event(std::ceil(milliseconds));
    } else {
      kwibo_sleep_until_pointer_event(-1.0);
    }
    HandlePendingEvents();
  }
  void StartSound(double frequency_hz, double seconds) override {
    speaker_.Play(frequency_hz, seconds);
  }
  // The page puts the screen in words over the picture, and the targets'
  // areas outline what a finger is over.
  void ScreenDescribed(const ScreenDescription& screen) override {
    const std::string json = ScreenDescriptionJson(screen);
    kwibo_describe_screen(json.data(), json.size());
  }
  // Only a close cuts a tone short, and nothing closes the page under the
  // program: closing its tab ends the program with it.
  void StopSound() override {}

  void HandlePendingEvents() override {
    int event[4];  // button (0 for a move), down, x, y
    while (kwibo_take_pointer_event(event)) {
      const Point at{event[2], event[3]};
      PostEvent(event[0] == 0 ? InputEvent::PointerMoved(at)
                              : InputEvent::ButtonChanged(static_cast<std::uint16_t>(event[0]),
                                                          event[1] != 0, at));
    }
  }
  // PointerWindow, through WindowMachine
  void ShowPointer(bool visible) override { kwibo_show_arrow(visible ? 1 : 0); }
  // A page cannot move the system's pointer: the game's arrow moves, and the
  // driver takes the new position as the pointer's.
  void MovePointer(int x, int y) override { kwibo_move_arrow(x, y); }
  void ConfinePointer(const Rect& range) override {
    kwibo_confine_arrow(range.x1, range.x2, range.y1, range.y2);
  }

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
    PrintOnPage(std::string("kwibo: ") + error.what(), true);
  }
  kwibo_program_ended(status);
  return status;
}

}  // namespace kwibo
