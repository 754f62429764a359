// The window's colours on X visuals its surface cannot take.
#include "platform/sdl/x11_colours.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/pc/vga_palette.h"
#include "platform/sdl/x11_library.h"

namespace kwibo {
namespace {

// The Xlib functions used here.
struct Xlib {
  int (*default_screen)(Display*) = nullptr;
  Visual* (*default_visual)(Display*, int) = nullptr;
  VisualID (*visual_id)(Visual*) = nullptr;
  Status (*window_attributes)(Display*, Window, XWindowAttributes*) = nullptr;
  Status (*alloc_color)(Display*, Colormap, XColor*) = nullptr;
  Status (*match_visual_info)(Display*, int, int, int, XVisualInfo*) = nullptr;
};

const Xlib* LoadedXlib() {
  // The lookups run at the first call only. One missing function leaves the result null for good,
  // so callers see a full table or none.
  static const Xlib* const xlib = []() -> const Xlib* {
    static Xlib loaded;
    if (LoadX11Function("XDefaultScreen", loaded.default_screen) &&
        LoadX11Function("XDefaultVisual", loaded.default_visual) &&
        LoadX11Function("XVisualIDFromVisual", loaded.visual_id) &&
        LoadX11Function("XGetWindowAttributes", loaded.window_attributes) &&
        LoadX11Function("XAllocColor", loaded.alloc_color) &&
        LoadX11Function("XMatchVisualInfo", loaded.match_visual_info)) {
      return &loaded;
    }
    return nullptr;
  }();
  return xlib;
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
  return TrueColourVisual([&](int depth) -> unsigned long {
    XVisualInfo found{};
    if (xlib->match_visual_info(display, screen, depth, TrueColor, &found) == 0) return 0;
    return found.visualid;
  });
}

unsigned long TrueColourVisual(const std::function<unsigned long(int depth)>& offered) {
  // 24 bits first, the depth of the desktop's own windows: a 32-bit visual
  // carries an alpha channel, and a compositing desktop blends every frame
  // of such a window over what lies behind it, opaque as the picture is.
  for (const int depth : {24, 32}) {
    if (const unsigned long visual = offered(depth)) return visual;
  }
  return 0;
}

std::optional<std::array<std::uint32_t, 16>> AllocatePaletteColours(SDL_Window* window) {
  Display* display = nullptr;
  Window x_window = 0;
  const Xlib* xlib = LoadedXlib();
  if (xlib == nullptr || !X11WindowOf(window, display, x_window)) return std::nullopt;
  // The colour map is read from the window itself, since a pixel value has meaning only in the map
  // it was allocated in.
  XWindowAttributes attributes;
  if (xlib->window_attributes(display, x_window, &attributes) == 0) return std::nullopt;
  std::array<std::uint32_t, 16> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Rgb& rgb = kVgaPalette[i];
    XColor colour{};
    // Times 257 spreads an 8-bit level over X's 16 bits: 0 stays 0, 128 becomes 32896 and 255
    // becomes 65535.
    colour.red = static_cast<unsigned short>(rgb.r * 257);
    colour.green = static_cast<unsigned short>(rgb.g * 257);
    colour.blue = static_cast<unsigned short>(rgb.b * 257);
    colour.flags = DoRed | DoGreen | DoBlue;
    // X writes the pixel value into colour. One refusal gives up the whole palette, so no caller
    // gets a partly filled array.
    if (xlib->alloc_color(display, attributes.colormap, &colour) == 0) return std::nullopt;
    pixels[i] = static_cast<std::uint32_t>(colour.pixel);
  }
  return pixels;
}

}  // namespace kwibo
