// F11 pressed again and again faster than the window manager (openbox) turns
// fullscreen on and off, and the close button pressed in the middle of it:
// the window ends as the count of presses says, the picture laid out for that
// size and clicks landing on it, or the program ends with its farewell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/click_points.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"
#include "support/window/window_manager_requests.h"

namespace kwibo::testing {
namespace {

class FullscreenBurstTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    SessionSetup setup;
    setup.window_manager = true;
    ASSERT_TRUE(session_.Start(KWIBO_BINARY, setup));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
    window_ = std::to_string(session_.window());
  }

  // xdotool's arguments that give the window the keyboard and press F11 so
  // many times at once.
  std::vector<std::string> F11Presses(int presses) const {
    std::vector<std::string> arguments{"windowactivate", "--sync", window_};
    for (int i = 0; i < presses; ++i) arguments.insert(arguments.end(), {"key", "F11"});
    return arguments;
  }

  KwiboSession session_;
  std::string window_;
};

TEST_P(FullscreenBurstTest, TheWindowEndsAsTheCountSays) {
  const int presses = GetParam();
  WindowManagerRequests requests(session_.x().name());
  ASSERT_TRUE(session_.x().Xdotool(F11Presses(presses)));
  // Every press taken, and every request it made handled: nothing more comes.
  ASSERT_TRUE(requests.WaitForFullscreenRequests(session_.window(), presses));
  ASSERT_TRUE(requests.Handled(session_.window()));
  const bool fullscreen = presses % 2 == 1;
  ASSERT_TRUE(fullscreen ? session_.WaitForSize(1024, 768) : session_.WaitForSize(640, 480));
  ASSERT_TRUE(session_.ShowsAsReplayed("the menu after the presses"));
  ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  session_.x().RequestClose(session_.window());
  ExpectFarewell(session_.program());
}

INSTANTIATE_TEST_SUITE_P(Presses, FullscreenBurstTest, ::testing::Values(2, 3, 4, 7));

TEST_F(FullscreenBurstTest, ClosedWhileTurningFullscreenItSaysFarewell) {
  std::vector<std::string> arguments = F11Presses(3);
  ASSERT_TRUE(session_.x().Xdotool(arguments));
  session_.x().RequestClose(session_.window());
  ExpectFarewell(session_.program());
}

}  // namespace
}  // namespace kwibo::testing
