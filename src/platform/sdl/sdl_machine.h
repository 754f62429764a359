// SdlMachine: the program's machine in an SDL window.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string_view>

#include "platform/contract/machine_observer.h"
#include "platform/sdl/sdl_arrow_cursor.h"
#include "platform/sdl/speaker.h"
#include "platform/sdl/window.h"
#include "platform/sdl/window_pointer.h"
#include "platform/speech/speech.h"
#include "platform/window/held_pointer.h"
#include "platform/window/window_machine.h"
#include "platform/window/window_settings.h"

namespace kwibo {

// The desktop machine: the screen in an SDL window, the mouse from the
// window's events, the speaker on the audio device, the console on standard
// output and standard error. Lives between SDL_Init and SDL_Quit; throws
// SdlError when its window cannot be opened.
class SdlMachine : public WindowMachine {
 public:
  SdlMachine(WindowSettings settings, MachineObserver& observer);

  void OpenGraphics() override;
  void ReturnToTextMode() override;
  bool PrintLine(std::string_view line) override;
  void ReportError(std::string_view line) override;
  void Beep() override { speaker_.Beep(); }
  double SecondsSinceMidnight() override;

 private:
  // WindowMachine
  bool Present(const Screen& screen, const std::optional<Rect>& changes) override {
    return window_ && window_->Present(screen, changes);
  }
  void AwaitEvents(std::optional<Clock::duration> longest) override;
  void HandlePendingEvents() override;
  void StartSound(double frequency_hz, double seconds) override {
    speaker_.Play(frequency_hz, seconds);
  }
  void StopSound() override { speaker_.Silence(); }
  void ScreenDescribed(const ScreenDescription& screen) override { language_ = screen.language; }
  void OutlineTarget(const std::optional<Rect>& area) override {
    if (window_) window_->ShowOutline(area);
  }
  void Say(std::string_view sentence) override {
    if (speech_) speech_->Say(sentence, language_);
  }

  // PointerWindow, through WindowMachine
  void ShowPointer(bool visible) override;
  void MovePointer(int x, int y) override;
  void ConfinePointer(const Rect& range) override;

  // The system pointer over the window; only while there is a window.
  WindowPointer pointer() const { return WindowPointer(*window_); }
  // Turns a native event into the program's own input, or handles it here.
  void Handle(const SDL_Event& event);
  // Throws ProgramError where the window's connection to its Wayland
  // compositor has broken.
  void EndIfTheCompositorIsGone() const;
  void HandleWindowEvent(const SDL_WindowEvent& event);
  // The window's own keys (fullscreen, mute and quit) and those that drive
  // the pointer over the screen's targets. The game is played with its mouse
  // alone and sees no key.
  void HandleKey(const SDL_KeyboardEvent& key);
  void SetFullscreen(bool fullscreen);
  // The pointer follows a new layout of the window: its scale and its hold.
  void FitPointerToLayout();
  // Holds the pointer to the range as the desktop allows: the system pointer
  // held to it, or locked and the program's own pointer held to it instead.
  void HoldPointer();
  void LetGoOfHeldPointer();
  // The program's own arrow where its own pointer is, while it shows.
  void ShowHeldArrow();

  WindowSettings settings_;
  SdlSpeaker speaker_;
  SdlArrowCursor cursor_;
  std::unique_ptr<SdlWindow> window_;
  // The range the mouse driver holds the pointer to, for holding it again
  // when the window moves, comes back or changes its layout.
  Rect range_;
  // The pointer the program keeps itself while it holds it and the desktop
  // cannot (Wayland); the system pointer is locked meanwhile.
  std::optional<HeldPointer> held_;
  // Whether the mouse driver shows the pointer.
  bool pointer_shown_ = false;
  bool console_lost_ = false;  // a line failed to reach standard output
  // With --speech, or with the desktop's screen reader running; in the language
  // of the screen last described.
  std::unique_ptr<Speech> speech_;
  std::string language_;
};

}  // namespace kwibo
