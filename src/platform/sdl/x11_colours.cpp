#include "platform/sdl/x11_colours.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/vga_palette.h"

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
        Load(library, "XAllocColor", loaded.alloc_color)) {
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

unsigned long PalettisedDefaultVisualOf(SDL_Window* window) {
  Display* display = nullptr;
  Window x_window = 0;
  const Xlib* xlib = LoadedXlib();
  if (xlib == nullptr || !X11WindowOf(window, display, x_window)) return 0;
  Visual* visual = xlib->default_visual(display, xlib->default_screen(display));
  if (visual == nullptr || (visual->c_class != PseudoColor && visual->c_class != StaticColor)) {
    return 0;
  }
  return xlib->visual_id(visual);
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
