// The desktop program's real window, for the browser tests to hold the page
// against: the built kwibo in an SDL window under an X server of its own,
// shown at each of the given sizes, for the screen it opens with and for the
// screen after each of the given clicks.
//
//   kwibo_web_desktop_window FOLDER WIDTHxHEIGHT[,WIDTHxHEIGHT...] [X,Y...]
//
// writes FOLDER/step-S-WIDTHxHEIGHT.rgba for step S (0 the start, then one
// for each click): the window's picture as the X server holds it, bars
// included, RGBA row after row. The clicks must lead to screens that do not
// hang on the dice (the menu, the help pages, the info screen): the window's
// dice come from its own start-up time. Run it in the folder that holds the
// font.
//
// Which screen the window shows is judged without the window's scaling code:
// only at the pixel on which each screen pixel is centred, where that screen
// pixel has its colour all around it, so that whatever the scaling blends at
// the edges between screen pixels, the colour there is the pixel's own. What
// the window draws everywhere else is what the browser test compares.
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/window_scale.h"
#include "support/replayed_run.h"
#include "support/vga_colours.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

// Room for every size the tests ask for, with the window moved to its top
// left corner: the X server photographs only what lies on its screen.
constexpr int kXScreenWidth = 2560, kXScreenHeight = 1600;

struct Size {
  int width = 0;
  int height = 0;
};

// What is wrong with the shot as a picture of the screen, or nothing.
std::string WrongScreen(const RgbImage& shot, const Screen& screen) {
  if (shot.pixels.empty()) return "no picture";
  const Rect viewport = ViewportFor(ScalingMode::kAuto, shot.width, shot.height);
  const auto all_around = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (screen.At(x + dx, y + dy) != screen.At(x, y)) return false;
      }
    }
    return true;
  };
  for (int y = 1; y + 1 < Screen::kHeight; ++y) {
    for (int x = 1; x + 1 < Screen::kWidth; ++x) {
      if (!all_around(x, y)) continue;
      const Point at = OutputCentreOf(viewport, x, y);
      if (!(shot.At(at.x, at.y) == kVgaColours[screen.At(x, y)])) {
        return "screen pixel " + std::to_string(x) + "," + std::to_string(y) +
               " is not its colour at window pixel " + std::to_string(at.x) + "," +
               std::to_string(at.y);
      }
    }
  }
  return {};
}

bool Write(const RgbImage& shot, const std::string& path) {
  std::vector<unsigned char> rgba;
  rgba.reserve(shot.pixels.size() * 4);
  for (const Rgb& pixel : shot.pixels) rgba.insert(rgba.end(), {pixel.r, pixel.g, pixel.b, 255});
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
  return bool(out);
}

int Fail(const std::string& what) {
  std::cerr << "kwibo_web_desktop_window: " << what << "\n";
  return 1;
}

int Run(const std::string& folder, const std::vector<Size>& sizes,
        const std::vector<Point>& clicks) {
  SessionSetup setup;
  setup.screen = std::to_string(kXScreenWidth) + "x" + std::to_string(kXScreenHeight) + "x24";
  KwiboSession session;
  const ::testing::AssertionResult started = session.Start(KWIBO_BINARY, setup);
  if (!started) return Fail(started.message());
  const std::string window = std::to_string(session.window());
  if (!session.x().Xdotool({"windowmove", window, "0", "0"})) {
    return Fail("xdotool could not move the window");
  }
  for (std::size_t step = 0; step <= clicks.size(); ++step) {
    const std::vector<Point> so_far(clicks.begin(), clicks.begin() + step);
    if (step > 0) {
      const ::testing::AssertionResult clicked = session.Click(clicks[step - 1]);
      if (!clicked) return Fail(clicked.message());
    }
    const std::unique_ptr<ScriptedRun> run = ReplayedRun(so_far);
    for (const Size& size : sizes) {
      const std::string what = "step " + std::to_string(step) + " at " +
                               std::to_string(size.width) + "x" + std::to_string(size.height);
      const ::testing::AssertionResult resized = session.Resize(size.width, size.height);
      if (!resized) return Fail(std::string(resized.message()) + " at " + what);
      const ::testing::AssertionResult shown = session.WaitForPicture(
          what, [&](const RgbImage& shot) { return WrongScreen(shot, run->machine.screen()); });
      if (!shown) return Fail(shown.message());
      const std::string path = folder + "/step-" + std::to_string(step) + "-" +
                               std::to_string(size.width) + "x" + std::to_string(size.height) +
                               ".rgba";
      if (!Write(session.shot(), path)) return Fail("could not write " + path);
    }
  }
  return 0;
}

int Usage() {
  std::cerr << "usage: kwibo_web_desktop_window FOLDER WIDTHxHEIGHT[,WIDTHxHEIGHT...] [X,Y...]\n";
  return 2;
}

int Main(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return Usage();
  std::vector<Size> sizes;
  std::istringstream size_list(arguments[1]);
  for (std::string item; std::getline(size_list, item, ',');) {
    Size size;
    char by = 0;
    std::istringstream text(item);
    if (!(text >> size.width >> by >> size.height) || by != 'x' || size.width < Screen::kWidth ||
        size.height < Screen::kHeight || size.width > kXScreenWidth ||
        size.height > kXScreenHeight) {
      return Usage();
    }
    sizes.push_back(size);
  }
  std::vector<Point> clicks;
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    Point at{};
    char comma = 0;
    std::istringstream text(arguments[i]);
    if (!(text >> at.x >> comma >> at.y) || comma != ',') return Usage();
    clicks.push_back(at);
  }
  // The X server or xdotool missing, or the server not starting: said on one
  // line for the test's failure, not as an abort.
  try {
    return Run(arguments[0], sizes, clicks);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

}  // namespace
}  // namespace kwibo::testing

int main(int argc, char** argv) {
  return kwibo::testing::Main(std::vector<std::string>(argv + 1, argv + argc));
}
