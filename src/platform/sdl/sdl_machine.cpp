// The desktop machine: SDL's events turned into input, the pointer held.
#include "platform/sdl/sdl_machine.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/sdl/error.h"
#include "platform/sdl/wayland_connection.h"
#include "platform/speech/screen_reader.h"
#include "platform/util/console_line.h"
#include "platform/util/time_of_day.h"

namespace kwibo {
namespace {

std::uint16_t ButtonBit(std::uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return MouseDriver::kLeftButton;
    case SDL_BUTTON_RIGHT:
      return MouseDriver::kRightButton;
    case SDL_BUTTON_MIDDLE:
      return MouseDriver::kMiddleButton;
    default:
      return 0;
  }
}

// The modifier keys held down, Shift aside, which only Tab asks about.
Uint16 ModifiersHeld(const SDL_Keysym& key) {
  return key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI);
}

}  // namespace

SdlMachine::SdlMachine(WindowSettings settings, MachineObserver& observer)
    : WindowMachine(observer),
      settings_(std::move(settings)),
      window_(std::make_unique<SdlWindow>(settings_.scaling)) {
  speaker_.SetMuted(settings_.muted);
  if (settings_.speech == SpeechWanted::kAlways ||
      (settings_.speech == SpeechWanted::kWithAScreenReader && ScreenReaderRunning())) {
    speech_ = std::make_unique<Speech>();
  }
}

void SdlMachine::OpenGraphics() {
  screen().Clear();
  if (!window_) window_ = std::make_unique<SdlWindow>(settings_.scaling);
  window_->SetIcons(settings_.icons);
  if (settings_.fullscreen) window_->SetFullscreen(true);
  window_->Show();
  FitPointerToLayout();
  // Nothing is presented yet: the first wait or tone shows what the program
  // drew by then, not a black window a moment before it.
}

void SdlMachine::ReturnToTextMode() {
  LetGoOfHeldPointer();
  window_.reset();
}

bool SdlMachine::PrintLine(std::string_view line) {
  if (console_lost_) return false;
  if (WriteLine(stdout, line)) return true;
  const int reason = errno;
  console_lost_ = true;
  WriteLine(stderr,
            std::string("kwibo: cannot write to standard output: ") + std::strerror(reason));
  return false;
}
void SdlMachine::ReportError(std::string_view line) {
  WriteLine(stderr, line);
}

double SdlMachine::SecondsSinceMidnight() {
  return LocalSecondsSinceMidnight();
}

void SdlMachine::AwaitEvents(std::optional<Clock::duration> longest) {
  EndIfTheCompositorIsGone();
  SDL_Event event;
  if (!longest) {
    if (!SDL_WaitEvent(&event)) throw SdlError("SDL_WaitEvent", "wait for the window's next event");
  } else {
    const double milliseconds = std::chrono::duration<double, std::milli>(*longest).count();
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(milliseconds)))) return;
  }
  Handle(event);
  HandlePendingEvents();
}

void SdlMachine::HandlePendingEvents() {
  SDL_Event event;
  for (EndIfTheCompositorIsGone(); SDL_PollEvent(&event); EndIfTheCompositorIsGone()) {
    Handle(event);
  }
}

void SdlMachine::EndIfTheCompositorIsGone() const {
  // Once the connection has broken, the next look for events can spin for
  // ever (libdecor 0.1's fallback keeps dispatching a queue that a broken
  // connection no longer empties), and the quit SDL sends for it comes after
  // any other event: the broken connection is looked for before each look.
  // The display gone is no choice of the player's: no farewell, an error.
  if (!window_) return;
  if (const int error = WaylandConnectionError(window_->handle())) {
    throw ProgramError(std::string("lost the connection to the Wayland compositor: ") +
                       std::strerror(error));
  }
}

void SdlMachine::ShowPointer(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  pointer_shown_ = visible;
  ShowHeldArrow();
}

void SdlMachine::MovePointer(int x, int y) {
  if (!window_) return;
  if (held_) {
    held_->Place({x, y});
    ShowHeldArrow();
    return;
  }
  // The warp lets go of the hold; the pointer is held again where it now is.
  pointer().Warp({x, y});
  pointer().Confine(range_);
}

void SdlMachine::ConfinePointer(const Rect& range) {
  range_ = range;
  if (window_) HoldPointer();
}

void SdlMachine::FitPointerToLayout() {
  cursor_.UseScale(pointer().scale());
  HoldPointer();
}

void SdlMachine::HoldPointer() {
  if (WindowPointer::Placeable() || !WindowPointer::Holds(range_)) {
    LetGoOfHeldPointer();
    pointer().Confine(range_);
    return;
  }
  if (held_) {
    held_.emplace(range_, held_->at());
  } else if (pointer().Lock()) {
    // From where the system pointer was last seen; the program usually
    // places it next.
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    held_.emplace(range_, pointer().ScreenPixelAt(x, y));
  } else {
    pointer().Confine(range_);
    return;
  }
  ShowHeldArrow();
}

void SdlMachine::LetGoOfHeldPointer() {
  if (!held_) return;
  held_.reset();
  pointer().Unlock();
  ShowHeldArrow();
}

void SdlMachine::ShowHeldArrow() {
  if (!window_) return;
  window_->ShowArrow(held_ && pointer_shown_ ? std::optional(held_->at()) : std::nullopt);
}

void SdlMachine::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      PostEvent(InputEvent::CloseRequested());
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      return;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      return;
    case SDL_MOUSEMOTION:
      if (!window_) return;
      if (!held_) {
        PostEvent(
            InputEvent::PointerMoved(pointer().ScreenPixelAt(event.motion.x, event.motion.y)));
      } else {
        const WindowPointer::Motion motion =
            pointer().ScreenMotionOf(event.motion.xrel, event.motion.yrel);
        held_->MoveBy(motion.dx, motion.dy);
        ShowHeldArrow();
        PostEvent(InputEvent::PointerMoved(held_->at()));
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (window_) {
        PostEvent(InputEvent::ButtonChanged(
            ButtonBit(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
            held_ ? held_->at() : pointer().ScreenPixelAt(event.button.x, event.button.y)));
      }
      return;
    default:
      return;
  }
}

void SdlMachine::HandleWindowEvent(const SDL_WindowEvent& event) {
  if (!window_ || event.windowID != window_->id()) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      PostEvent(InputEvent::CloseRequested());
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_->UpdateLayout();
      FitPointerToLayout();
      return;
    // The hold is made where the window stood when it was set: it follows the
    // window wherever it goes, and lets go while the window is not in use.
    case SDL_WINDOWEVENT_MOVED:
      if (!held_) pointer().FollowWindow(range_);
      if (window_->TakeFullscreenOncePlaced()) SetFullscreen(true);
      return;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      if (window_->DisplayChanged(event.data1)) {
        window_->UpdateLayout();
        FitPointerToLayout();
      }
      return;
    // A locked pointer the desktop lets go of and locks again by itself as
    // the window loses and regains the keyboard.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!held_) pointer().Confine(range_);
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (!held_) pointer().Confine(kWholeScreen);
      return;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      if (!held_) pointer().Confine(range_);
      window_->NeedsRepaint();
      return;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      window_->NeedsRepaint();
      return;
    default:
      return;
  }
}

void SdlMachine::HandleKey(const SDL_KeyboardEvent& key) {
  // A key held down acts once, not again with every repeat.
  if (!window_ || key.repeat != 0) return;
  const Uint16 held = ModifiersHeld(key.keysym);
  switch (key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if ((held & KMOD_ALT) != 0 && (held & ~KMOD_ALT) == 0) SetFullscreen(!window_->fullscreen());
      if (held == 0) PressTargetKey(TargetKey::kPress);
      return;
    case SDLK_F11:
      if (held == 0) SetFullscreen(!window_->fullscreen());
      return;
    case SDLK_ESCAPE:
      if (held == 0 && window_->fullscreen()) SetFullscreen(false);
      return;
    case SDLK_q:
      if ((held & KMOD_CTRL) != 0 && (held & ~KMOD_CTRL) == 0) {
        PostEvent(InputEvent::CloseRequested());
      }
      return;
    case SDLK_m:
      if (held == 0) speaker_.SetMuted(!speaker_.muted());
      return;
    case SDLK_TAB:
      if (held == 0)
        PressTargetKey((key.keysym.mod & KMOD_SHIFT) != 0 ? TargetKey::kPrevious
                                                          : TargetKey::kNext);
      return;
    case SDLK_RIGHT:
    case SDLK_DOWN:
      if (held == 0) PressTargetKey(TargetKey::kNext);
      return;
    case SDLK_LEFT:
    case SDLK_UP:
      if (held == 0) PressTargetKey(TargetKey::kPrevious);
      return;
    case SDLK_SPACE:
      if (held == 0) PressTargetKey(TargetKey::kPress);
      return;
    default:
      return;
  }
}

void SdlMachine::SetFullscreen(bool fullscreen) {
  window_->SetFullscreen(fullscreen);
  // A window opened again after text mode opens as the player left it.
  settings_.fullscreen = fullscreen;
  // SDL knows the new size once the window manager has given it; the picture
  // and the pointer follow now, and again when the size-changed event comes.
  window_->UpdateLayout();
  FitPointerToLayout();
}

}  // namespace kwibo
