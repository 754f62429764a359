// The broken Wayland connection, read through libwayland-client loaded by SDL.
#include "platform/sdl/wayland_connection.h"

#include <SDL_syswm.h>

namespace kwibo {
namespace {

using GetError = int (*)(struct wl_display*);

// libwayland-client reached through SDL's loader, as SDL reaches it itself:
// the program does not link it, and a machine without Wayland has none.
GetError LoadedGetError() {
  static const GetError get_error = []() -> GetError {
    void* library = SDL_LoadObject("libwayland-client.so.0");
    GetError function =
        library != nullptr
            ? reinterpret_cast<GetError>(SDL_LoadFunction(library, "wl_display_get_error"))
            : nullptr;
    if (function == nullptr) SDL_ClearError();
    return function;
  }();
  return get_error;
}

}  // namespace

int WaylandConnectionError(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) {
    SDL_ClearError();
    return 0;
  }
  const GetError get_error = LoadedGetError();
  return get_error != nullptr ? get_error(info.info.wl.display) : 0;
}

}  // namespace kwibo
