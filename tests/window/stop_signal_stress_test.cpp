// SIGTERM sent just as the program settles into its first wait for a click,
// thirty times over: a signal that lands between "nothing to do" and blocking
// must still end the program at once, with the farewell and status 0.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/scripted_run.h"
#include "support/window/child_process.h"
#include "support/window/farewell.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

TEST(StopSignalStressTest, EverySigtermAtTheMenuEndsTheProgramAtOnce) {
  ScriptedRun menu;
  menu.Run();
  const XvfbDisplay display;
  XConnection x(display.name());
  constexpr int kStops = 30;
  for (int stop = 0; stop < kStops; ++stop) {
    ChildProcess kwibo({KWIBO_BINARY}, {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"});
    const XWindowId window = x.WaitForWindow("KWIBO", 30s);
    ASSERT_NE(window, 0u) << "stop " << stop << ": no window; stderr: " << kwibo.standard_error();
    // The signal goes out as soon as the menu shows, a little later each time,
    // to sweep the moments around the start of the wait.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (CompareWithScreen(x.Screenshot(window), menu.machine.screen()).count != 0) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "stop " << stop << ": no menu";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100 * stop));
    kwibo.Signal(SIGTERM);
    const std::optional<int> status = kwibo.WaitForExit(30s);
    ASSERT_TRUE(status.has_value()) << "stop " << stop << ": the SIGTERM was not acted on";
    EXPECT_EQ(status, 0) << "stop " << stop;
    EXPECT_EQ(kwibo.standard_output(), kFarewell) << "stop " << stop;
    EXPECT_EQ(kwibo.standard_error(), "") << "stop " << stop;
  }
}

}  // namespace
}  // namespace kwibo::testing
