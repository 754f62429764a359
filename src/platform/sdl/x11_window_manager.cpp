// Whether an X window manager gives the window the whole screen.
#include "platform/sdl/x11_window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <type_traits>

#include "platform/sdl/x11_library.h"

namespace kwibo {
namespace {

static_assert(std::is_same_v<Atom, unsigned long>, "Xlib hands atoms out as longs");

// The Xlib functions used here.
struct Xlib {
  Atom (*intern_atom)(Display*, const char*, Bool) = nullptr;
  Window (*default_root_window)(Display*) = nullptr;
  int (*get_window_property)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                             unsigned long*, unsigned long*, unsigned char**) = nullptr;
  int (*free)(void*) = nullptr;
};

const Xlib* LoadedXlib() {
  // Looked up once; a table lacking any function is never handed out.
  static const Xlib* const xlib = []() -> const Xlib* {
    static Xlib loaded;
    if (LoadX11Function("XInternAtom", loaded.intern_atom) &&
        LoadX11Function("XDefaultRootWindow", loaded.default_root_window) &&
        LoadX11Function("XGetWindowProperty", loaded.get_window_property) &&
        LoadX11Function("XFree", loaded.free)) {
      return &loaded;
    }
    return nullptr;
  }();
  return xlib;
}

}  // namespace

bool FullscreenIsGiven(SDL_Window* window) {
  Display* display = nullptr;
  Window x_window = 0;
  if (!X11WindowOf(window, display, x_window)) return true;
  const Xlib* xlib = LoadedXlib();
  if (xlib == nullptr) return true;
  // A window manager that gives the state names it among the root window's
  // _NET_SUPPORTED atoms; an atom nobody has made is named nowhere.
  const Atom fullscreen = xlib->intern_atom(display, "_NET_WM_STATE_FULLSCREEN", True);
  const Atom supported = xlib->intern_atom(display, "_NET_SUPPORTED", True);
  if (fullscreen == None || supported == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  bool given = false;
  if (xlib->get_window_property(display, xlib->default_root_window(display), supported, 0, 1L << 16,
                                False, XA_ATOM, &type, &format, &count, &left, &data) == Success &&
      type == XA_ATOM && format == 32 && data != nullptr) {
    // Xlib hands 32-bit items out as longs.
    given = ListsAtom(reinterpret_cast<const Atom*>(data), count, fullscreen);
  }
  if (data != nullptr) xlib->free(data);
  return given;
}

bool ListsAtom(const unsigned long* atoms, unsigned long count, unsigned long atom) {
  for (unsigned long i = 0; i < count; ++i) {
    if (atoms[i] == atom) return true;
  }
  return false;
}

}  // namespace kwibo
