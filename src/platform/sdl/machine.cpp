/*
 * Connects the machine to SDL's window, pointer and event queue, and to the standard streams.
 * AwaitEvents sleeps until a first event comes, then drains the queue; Handle turns each event
 * into calls such as PointerMoved and ButtonChanged, with the window's pointer translating window
 * coordinates into screen pixels. Event and pointer code has to allow for there being no window,
 * which OpenGraphics makes when needed.
 */
#include "platform/sdl/machine.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/sdl/console_line.h"
#include "platform/sdl/error.h"
#include "platform/time_of_day.h"

namespace kwibo {
namespace {

// Other buttons give 0, so their events still reach ButtonChanged but carry no button bit.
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

}  // namespace

SdlMachine::SdlMachine(const WindowSettings& settings, MachineObserver& observer)
    : WindowMachine(observer),
      settings_(settings),
      window_(std::make_unique<SdlWindow>(settings_.scaling)) {}

void SdlMachine::OpenGraphics() {
  screen().Clear();
  // The constructor already made a window, so this makes one only when that one is gone.
  if (!window_) window_ = std::make_unique<SdlWindow>(settings_.scaling);
  window_->Show();
  FitPointerToLayout();
  // Nothing is presented yet: the first wait or tone shows what the program
  // drew by then, not a black window a moment before it.
}

void SdlMachine::PrintLine(std::string_view line) {
  WriteLine(stdout, line);
}
void SdlMachine::ReportError(std::string_view line) {
  WriteLine(stderr, line);
}

double SdlMachine::SecondsSinceMidnight() {
  return LocalSecondsSinceMidnight();
}

void SdlMachine::AwaitEvents(std::optional<Clock::duration> longest) {
  SDL_Event event;
  if (!longest) {
    if (!SDL_WaitEvent(&event)) throw SdlError("SDL_WaitEvent");
  } else {
    const double milliseconds = std::chrono::duration<double, std::milli>(*longest).count();
    // Rounded up to SDL's whole milliseconds: 0.4 ms waits 1 ms, where cutting it to 0 would
    // return at once. On a timeout there is no event to handle.
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(milliseconds)))) return;
  }
  Handle(event);
  // Events that queued up behind the first are handled in the same wait.
  HandlePendingEvents();
}

void SdlMachine::HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void SdlMachine::ShowPointer(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlMachine::MovePointer(int x, int y) {
  if (window_) window_->pointer().Warp({x, y});
}

void SdlMachine::ConfinePointer(const MouseRange& range) {
  if (window_) window_->pointer().Confine(range);
}

// Needs an open window, which both callers ensure. The cursor and the confinement both depend on
// the layout, so they are renewed together.
void SdlMachine::FitPointerToLayout() {
  cursor_.UseScale(window_->pointer().scale());
  window_->pointer().Confine(mouse().range());
}

void SdlMachine::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      CloseRequested();
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      return;
    case SDL_MOUSEMOTION:
      if (window_) PointerMoved(window_->pointer().ScreenPixelAt(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (window_) {
        ButtonChanged(ButtonBit(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                      window_->pointer().ScreenPixelAt(event.button.x, event.button.y));
      }
      return;
    default:
      return;
  }
}

void SdlMachine::HandleWindowEvent(const SDL_WindowEvent& event) {
  // An event can still be queued for a window that is no longer the current one.
  if (!window_ || event.windowID != window_->id()) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      CloseRequested();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The layout comes first, because the pointer is then fitted to it.
      window_->UpdateLayout();
      FitPointerToLayout();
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

}  // namespace kwibo
