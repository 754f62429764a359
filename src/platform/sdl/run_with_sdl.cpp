// RunWithSdl: SDL set up around the program and taken down after it.
#include "platform/sdl/run_with_sdl.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/contract/program_error.h"
#include "platform/sdl/error.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/stop_signals.h"
#include "platform/sdl/x11_errors.h"
#include "platform/util/console_line.h"

namespace kwibo {
namespace {

void SetHints() {
  // The window's X11 class and Wayland app_id (SDL reads them from the
  // environment), unless the player's environment names one.
  setenv("SDL_VIDEO_X11_WMCLASS", KWIBO_APP_ID, 0);
  // SIGINT, SIGTERM and SIGHUP are ours (stop_signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A dice game has no reason to switch the desktop's compositor off or to keep
  // the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Every click acts, also the one that brings the window to the front: left
  // to itself, SDL's X11 driver drops a press that comes within 10 ms of the
  // window getting the input focus, which is the click that gave it the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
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
// nobody can see would wait for clicks for ever. They stay usable on request;
// an empty SDL_VIDEODRIVER asks for none.
bool ShowsNothingUnasked() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || *asked == '\0');
}

}  // namespace

int RunWithSdl(const std::function<int(Machine&)>& program, WindowSettings settings) {
  MachineObserver unobserved;
  return RunWithSdl(program, std::move(settings), unobserved);
}

int RunWithSdl(const std::function<int(Machine&)>& program, WindowSettings settings,
               MachineObserver& observer) {
  // A write into a pipe that nobody reads any more then fails, and the
  // failure is told, instead of the signal ending the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  SetHints();
  LetMessagesToClosedWindowsPass();
  const BlockedStopSignals blocked;  // before any thread SDL starts
  // Video only (with its events) and audio: any further subsystem, such as
  // the joystick, makes SDL poll for events instead of sleeping on them.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    ReportNoWindow(SdlError("SDL_Init", "reach a display").what());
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
      machine.emplace(std::move(settings), observer);
    } catch (const SdlError& error) {
      ReportNoWindow(error.what());
    }
    if (machine) {
      try {
        status = program(*machine);
      } catch (const ProgramError& error) {
        WriteLine(stderr, std::string("kwibo: ") + error.what());
      }
    }
  }
  SDL_Quit();
  return status;
}

}  // namespace kwibo
