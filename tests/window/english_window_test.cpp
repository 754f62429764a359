// The desktop program started with --language=en, in a real X window under
// Xvfb: its window shows the English menu the in-memory program draws, and
// QUIT ends it with the English farewell.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/languages.h"
#include "app/screen_loop.h"
#include "platform/memory/memory_machine.h"
#include "platform/memory/scripted_mouse_driver.h"
#include "platform/window/window_scale.h"
#include "support/click_points.h"
#include "support/window/child_process.h"
#include "support/window/farewell.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

TEST(EnglishWindow, ShowsTheEnglishMenuAndQuitSaysGoodbyeInEnglish) {
  MemoryMachine menu;
  EXPECT_THROW(RunProgram(menu, kFontFileName, *LanguageNamed("en")), ScriptExhausted);

  XvfbDisplay display;
  XConnection x(display.name());
  ChildProcess kwibo({KWIBO_BINARY, "--language=EN"},
                     {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"});
  const XWindowId window = x.WaitForWindow("KWIBO", 30s);
  ASSERT_NE(window, 0u) << "no KWIBO window; stderr: " << kwibo.standard_error();
  const PictureDifference difference = WaitUntilWindowShows(x, window, menu.screen(), 30s);
  ASSERT_EQ(difference.count, 0) << "first: " << difference.first;

  const RgbImage shot = x.Screenshot(window);
  const Point quit = OutputCentreOf(ViewportFor(ScalingMode::kAuto, shot.width, shot.height),
                                    click::kEinde.x, click::kEinde.y);
  ASSERT_TRUE(x.Click(window, quit.x, quit.y));
  EXPECT_EQ(kwibo.WaitForExit(kFarewellTimeout), 0);
  EXPECT_EQ(kwibo.standard_output(), "Adios: see you next time !!!\n\n");
}

}  // namespace
}  // namespace kwibo::testing
