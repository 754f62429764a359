#include "platform/sdl/x11_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace kwibo {
namespace {

using XErrorHandlerFunction = int (*)(Display*, XErrorEvent*);
using XSetErrorHandlerFunction = XErrorHandlerFunction (*)(XErrorHandlerFunction);

XErrorHandlerFunction previous_handler = nullptr;

int PassMessagesToClosedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

void LetMessagesToClosedWindowsPass() {
  // Through SDL's loader, as SDL reaches Xlib itself: a machine without X has
  // no such errors to let pass.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) {
    SDL_ClearError();
    return;
  }
  auto set_handler =
      reinterpret_cast<XSetErrorHandlerFunction>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
  if (set_handler == nullptr) {
    SDL_ClearError();
    return;
  }
  previous_handler = set_handler(PassMessagesToClosedWindows);
}

}  // namespace kwibo
