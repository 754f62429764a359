// The X error handler that lets messages to closed windows pass.
#include "platform/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "platform/sdl/x11_library.h"

namespace kwibo {
namespace {

using XErrorHandlerFunction = int (*)(Display*, XErrorEvent*);
using XSetErrorHandlerFunction = XErrorHandlerFunction (*)(XErrorHandlerFunction);

// Filled from what XSetErrorHandler returns. Install only once: a second call would store our own
// handler here, and forwarding would call itself without end.
XErrorHandlerFunction previous_handler = nullptr;

int PassMessagesToClosedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

void LetMessagesToClosedWindowsPass() {
  // A machine without X has no such errors to let pass.
  XSetErrorHandlerFunction set_handler = nullptr;
  if (!LoadX11Function("XSetErrorHandler", set_handler)) return;
  previous_handler = set_handler(PassMessagesToClosedWindows);
}

}  // namespace kwibo
