// The window under a Wayland compositor (weston) at output scales 1 and 2:
// the picture at the output's own pixels, pixel for pixel the screen scaled
// as the desktop's scaling rules say; clicks land where the picture shows
// them; a window that opens fullscreen shows the whole picture in place; the
// window is named by the desktop entry.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/pc/screen.h"
#include "support/window/child_process.h"
#include "support/window/kwibo_session.h"
#include "support/window/weston_display.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kFarewell = "Adios: tot de volgende keer !!!\n\n";

class WaylandWindowTest : public ::testing::TestWithParam<int> {
 protected:
  ::testing::AssertionResult Start(const std::vector<std::string>& arguments = {},
                                   const std::string& output = "641x481") {
    SessionSetup setup;
    setup.wayland_scale = GetParam();
    setup.wayland_output = output;
    setup.arguments = arguments;
    return session_.Start(KWIBO_BINARY, setup);
  }

  KwiboSession session_;
};

TEST_P(WaylandWindowTest, TheMenuAndAThrowShowPixelForPixelAtTheOutputsScale) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
  // The share of the desktop a 640x480 window has at scale 1.
  EXPECT_EQ(session_.shot().width, Screen::kWidth * GetParam());
  EXPECT_EQ(session_.shot().height, Screen::kHeight * GetParam());
  ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  ASSERT_TRUE(session_.Play("the first throw", click::kDobbellen));
}

// Every button's corners, the last screen pixel that is still the button.
TEST_P(WaylandWindowTest, ClicksOnTheButtonsCornersLandOnThem) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
  ASSERT_TRUE(session_.Play("the help, from HELP's top right", {470, 150}));
  ASSERT_TRUE(session_.Play("the main menu after the help", click::kMenu));
  ASSERT_TRUE(session_.Play("the info screen, from INFO's bottom left", {170, 280}));
  ASSERT_TRUE(session_.Play("the main menu after the info", {600, 150}));
  ASSERT_TRUE(session_.Play("the game, from SPELEN's top left", {170, 70}));
  ASSERT_TRUE(session_.Play("a throw, from DOBBELLEN's bottom right", {630, 350}));
  ASSERT_TRUE(session_.Play("the menu, from STOPPEN's top left", {400, 380}));
  ASSERT_TRUE(session_.Click({470, 360}));  // EINDE's bottom right
  EXPECT_EQ(session_.program().WaitForExit(30s), 0);
  EXPECT_EQ(session_.program().standard_output(), kFarewell);
}

TEST_P(WaylandWindowTest, OpenedFullscreenTheWholePictureShowsInPlace) {
  // The picture at the largest whole-number scale that fills the height
  // enough, centred, with black bars: 760x560 at scale 2 is 1520x1120 pixels.
  ASSERT_TRUE(Start({"--fullscreen"}, "760x560"));
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu, fullscreen"));
  EXPECT_EQ(session_.shot().width, 760 * GetParam());
  EXPECT_EQ(session_.shot().height, 560 * GetParam());
  ASSERT_TRUE(session_.Play("the game, fullscreen", click::kSpelen));
}

TEST_P(WaylandWindowTest, TheAppIdIsTheDesktopEntrysName) {
  WestonDisplay weston(641, 481, GetParam());
  std::vector<std::string> environment = weston.Environment();
  // The protocol's requests, as the program sends them, on its standard error.
  environment.push_back("WAYLAND_DEBUG=client");
  environment.push_back("SDL_AUDIODRIVER=dummy");
  ChildProcess kwibo({KWIBO_BINARY}, environment);
  const std::string request = "set_app_id(\"" KWIBO_APP_ID "\")";
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (kwibo.standard_error().find("set_app_id(") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
  }
  const std::string error = kwibo.standard_error();
  const std::size_t at = error.find("set_app_id(");
  ASSERT_NE(at, std::string::npos) << "no app_id was set";
  EXPECT_EQ(error.substr(at, request.size()), request);
}

INSTANTIATE_TEST_SUITE_P(OutputScales, WaylandWindowTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Scale" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kwibo::testing
