#include "platform/sdl_machine.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/event_mouse_driver.h"
#include "platform/program_error.h"
#include "platform/sdl_arrow_cursor.h"
#include "platform/sdl_error.h"
#include "platform/sdl_speaker.h"
#include "platform/sdl_stop_signals.h"
#include "platform/sdl_window.h"
#include "platform/sdl_x11_errors.h"
#include "platform/time_of_day.h"
#include "platform/tone_schedule.h"

#ifdef KWIBO_INSTRUMENT
#include "instrument_mark.h"  // bench/: timestamps for bench/measure.sh
#endif

namespace kwibo {
namespace {

using Clock = ToneSchedule::Clock;

std::uint16_t ButtonBit(std::uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return EventMouseDriver::kLeftButton;
    case SDL_BUTTON_RIGHT:
      return EventMouseDriver::kRightButton;
    case SDL_BUTTON_MIDDLE:
      return EventMouseDriver::kMiddleButton;
    default:
      return 0;
  }
}

void WriteLine(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

// The real machine: the screen in a window, the mouse from the window's
// events, the speaker on the audio device, the console on standard output.
class SdlMachine : public Machine, private PointerWindow {
 public:
  SdlMachine() : window_(std::make_unique<SdlWindow>()) {}

  Screen& screen() override { return screen_; }
  MouseDriver& mouse_driver() override { return mouse_; }

  void OpenGraphics() override {
    screen_.Clear();
    if (!window_) window_ = std::make_unique<SdlWindow>();
    window_->Show();
    cursor_.UseScale(window_->pointer_scale());
    window_->ConfinePointer(mouse_.range());
    // Nothing is presented yet: the first wait or tone shows what the program
    // drew by then, not a black window a moment before it.
  }

  void ReturnToTextMode() override { window_.reset(); }

  void PrintLine(std::string_view line) override { WriteLine(stdout, line); }
  void ReportError(std::string_view line) override { WriteLine(stderr, line); }

  void Tone(double frequency_hz, double duration_ticks) override {
    Present();
    if (!(duration_ticks > 0.0)) return;
    const std::chrono::duration<double> length(duration_ticks / kTicksPerSecond);
    const Clock::time_point end =
        tones_.Next(Clock::now(), std::chrono::duration_cast<Clock::duration>(length));
    speaker_.Play(frequency_hz, length.count());
    try {
      WaitUntil(end);
    } catch (const QuitRequested&) {
      speaker_.Silence();
      throw;
    }
  }

  void Beep() override { speaker_.Beep(); }

  double SecondsSinceMidnight() override { return LocalSecondsSinceMidnight(); }

 private:
  // PointerWindow: what the mouse driver asks of the window.
  void HandlePendingEvents() override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }

  void WaitForEvents() override {
    Present();
    tones_.EndString();
#ifdef KWIBO_INSTRUMENT
    InstrumentMark("wait");
#endif
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) throw SdlError("SDL_WaitEvent");
    Handle(event);
    HandlePendingEvents();
  }

  void ShowPointer(bool visible) override {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  void MovePointer(int x, int y) override {
    if (window_) window_->WarpPointer(x, y);
  }

  void ConfinePointer(const MouseRange& range) override {
    if (window_) window_->ConfinePointer(range);
  }

  void Present() {
    if (window_) window_->Present(screen_);
  }

  // Sleeps on the window's events until the deadline, repainting as needed.
  void WaitUntil(Clock::time_point deadline) {
    for (;;) {
      Present();
      const Clock::time_point now = Clock::now();
      if (now >= deadline) return;
      const double milliseconds = std::chrono::duration<double, std::milli>(deadline - now).count();
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(milliseconds)))) {
        Handle(event);
        HandlePendingEvents();
      }
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        throw QuitRequested{};
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        return;
      case SDL_MOUSEMOTION:
        if (window_) {
          const Point at = window_->ScreenPixelAt(event.motion.x, event.motion.y);
          mouse_.PointerMoved(at.x, at.y);
        }
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
#ifdef KWIBO_INSTRUMENT
        InstrumentMark(event.type == SDL_MOUSEBUTTONDOWN ? "down" : "up");
#endif
        if (window_) {
          const Point at = window_->ScreenPixelAt(event.button.x, event.button.y);
          mouse_.ButtonChanged(ButtonBit(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                               at.x, at.y);
        }
        return;
      default:
        return;
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (!window_ || event.windowID != window_->id()) return;
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE:
        throw QuitRequested{};
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_->UpdateLayout();
        cursor_.UseScale(window_->pointer_scale());
        window_->ConfinePointer(mouse_.range());
        return;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        window_->NeedsRepaint();
        return;
      default:
        return;
    }
  }

  Screen screen_;
  EventMouseDriver mouse_{*this};
  SdlSpeaker speaker_;
  SdlArrowCursor cursor_;
  ToneSchedule tones_;
  std::unique_ptr<SdlWindow> window_;
};

void SetHints() {
  // SIGINT and SIGTERM are ours (sdl_stop_signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A dice game has no reason to switch the desktop's compositor off or to keep
  // the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

void ReportNoWindow(const std::string& reason) {
  WriteLine(stderr, "kwibo: cannot open a window: " + reason);
}

// Once SDL has its video driver, before the first window surface. Left to
// itself, SDL puts a GPU renderer and texture behind the window surface, and
// the OpenGL one loads Mesa (about 110 MB under Xvfb) for a 640x480 picture
// that changes a few times a second; X11's own framebuffer is shared memory
// with the X server. SDL's Wayland and console (KMSDRM) drivers have no
// framebuffer but that renderer, so there SDL chooses. The environment can
// still choose everywhere.
void UseTheWindowsOwnFramebuffer() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "wayland" && driver != "kmsdrm") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

// With no display to reach, SDL falls back on drivers that show nothing; a game
// nobody can see would wait for clicks for ever. They stay usable on request.
bool ShowsNothingUnasked() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

int RunWithSdl(const std::function<int(Machine&)>& program) {
  SetHints();
  LetMessagesToClosedWindowsPass();
  const BlockedStopSignals blocked;  // before any thread SDL starts
  // Video only (with its events) and audio: any further subsystem, such as
  // the joystick, makes SDL poll for events instead of sleeping on them.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    ReportNoWindow(SDL_GetError());
    return 1;
  }
  if (ShowsNothingUnasked()) {
    ReportNoWindow("no X11 or Wayland display could be reached");
    SDL_Quit();
    return 1;
  }
  UseTheWindowsOwnFramebuffer();
  // A machine without sound plays the game silently.
  SDL_InitSubSystem(SDL_INIT_AUDIO);

  int status = 1;
  {
    const StopSignalsToQuit stop_signals;
    std::optional<SdlMachine> machine;
    try {
      machine.emplace();
    } catch (const SdlError& error) {
      ReportNoWindow(error.what());
    }
    if (machine) {
      try {
        status = program(*machine);
      } catch (const std::exception& error) {
        WriteLine(stderr, std::string("kwibo: ") + error.what());
      }
    }
  }
  SDL_Quit();
  return status;
}

}  // namespace kwibo
