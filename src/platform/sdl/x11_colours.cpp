#include "platform/sdl/x11_colours.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/pc/vga_palette.h"

namespace kwibo {
namespace {

// Xlib reached through SDL's loader, as SDL reaches it itself: the program
// does not link it, and a machine without X has none.
struct Xlib {
  int (*default_screen)(Display*) = nullptr;
  Visual* (*default_visual)(Display*, int) = nullptr;
  VisualID (*visual_id)(Visual*) = nullptr;
  Status (*window_attributes)(Display*, Window, XWindowAttributes*) = nullptr;
  Status (*alloc_color)(Display*, Colormap, XColor*) = nullptr;
  Status (*match_visual_info)(Display*, int, int, int, XVisualInfo*) = nullptr;
};

template <typename Function>
bool Load(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

const Xlib* LoadedXlib() {
  static const Xlib* const xlib = []() -> const Xlib* {
    void* library = SDL_LoadObject("libX11.so.6");
    static Xlib loaded;
    if (library != nullptr && Load(library, "XDefaultScreen", loaded.default_screen) &&
        Load(library, "XDefaultVisual", loaded.default_visual) &&
        Load(library, "XVisualIDFromVisual", loaded.visual_id) &&
        Load(library, "XGetWindowAttributes", loaded.window_attributes) &&
        Load(library, "XAllocColor", loaded.alloc_color) &&
        Load(library, "XMatchVisualInfo", loaded.match_visual_info)) {
      return &loaded;
    }
    SDL_ClearError();
    return nullptr;
  }();
  return xlib;
}

// The window's X display and window, where it is on X.
bool X11WindowOf(SDL_Window* window, Display*& display, Window& x_window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    SDL_ClearError();
    return false;
  }
  display = info.info.x11.display;
  x_window = info.info.x11.window;
  return true;
}

}  // namespace

unsigned long VisualWithSurfaceOf(SDL_Window* window) {
  Display* display = nullptr;
  Window x_window = 0;
  const Xlib* xlib = LoadedXlib();
  if (xlib == nullptr || !X11WindowOf(window, display, x_window)) return 0;
  const int screen = xlib->default_screen(display);
  Visual* visual = xlib->default_visual(display, screen);
  if (visual != nullptr && (visual->c_class == PseudoColor || visual->c_class == StaticColor)) {
    return xlib->visual_id(visual);
  }
  // A display of deeper pixels (30 bits) mostly offers 24- or 32-bit ones too.
  for (const int depth : {24, 32}) {
    XVisualInfo found{};
    if (xlib->match_visual_info(display, screen, depth, TrueColor, &found) != 0) {
      return found.visualid;
    }
  }
  return 0;
}

std::optional<std::array<std::uint32_t, 16>> AllocatePaletteColours(SDL_Window* window) {
  Display* display = nullptr;
  Window x_window = 0;
  const Xlib* xlib = LoadedXlib();
  if (xlib == nullptr || !X11WindowOf(window, display, x_window)) return std::nullopt;
  XWindowAttributes attributes;
  if (xlib->window_attributes(display, x_window, &attributes) == 0) return std::nullopt;
  std::array<std::uint32_t, 16> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Rgb& rgb = kVgaPalette[i];
    XColor colour{};
    colour.red = static_cast<unsigned short>(rgb.r * 257);
    colour.green = static_cast<unsigned short>(rgb.g * 257);
    colour.blue = static_cast<unsigned short>(rgb.b * 257);
    colour.flags = DoRed | DoGreen | DoBlue;
    if (xlib->alloc_color(display, attributes.colormap, &colour) == 0) return std::nullopt;
    pixels[i] = static_cast<std::uint32_t>(colour.pixel);
  }
  return pixels;
}

}  // namespace kwibo
