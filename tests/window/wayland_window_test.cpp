// The window under a Wayland compositor (weston) at output scales 1 and 2:
// the picture at the output's own pixels, pixel for pixel the screen scaled
// as the desktop's scaling rules say; clicks land where the picture shows
// them; a window that opens fullscreen shows the whole picture in place; the
// end-of-game dialog holds the pointer, through an arrow of the program's
// own, from the moment it opens; the window is named by the desktop entry;
// beside another output, the window takes the rules of the output it is on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/end_of_game.h"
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
  // It shows windowed for a moment: it asks for fullscreen once the
  // compositor has put it on an output.
  ASSERT_TRUE(session_.WaitForSize(760 * GetParam(), 560 * GetParam()));
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu, fullscreen"));
  EXPECT_EQ(session_.shot().width, 760 * GetParam());
  EXPECT_EQ(session_.shot().height, 560 * GetParam());
  ASSERT_TRUE(session_.Play("the game, fullscreen", click::kSpelen));
}

TEST_P(WaylandWindowTest, IntoFullscreenAndOutTheWholePictureShowsInPlace) {
  ASSERT_TRUE(Start({}, "760x560"));
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
  const int scale = GetParam();
  // The window has the keyboard once it is clicked (on no button).
  ASSERT_TRUE(session_.Play("the main menu, clicked", {20, 20}));
  for (const std::string& keys : {std::string("F11"), std::string("Escape")}) {
    ASSERT_TRUE(session_.x().Xdotool({"key", "F11"}));
    ASSERT_TRUE(session_.WaitForSize(760 * scale, 560 * scale));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu, fullscreen"));
    ASSERT_TRUE(session_.x().Xdotool({"key", keys}));
    ASSERT_TRUE(session_.WaitForSize(640 * scale, 480 * scale));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu after " + keys));
  }
  ASSERT_TRUE(session_.Play("the game", click::kSpelen));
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

// Wayland lets no program place the pointer, nor hold it to part of a window.
// While the dialog holds the pointer, the desktop locks the system pointer and
// hides it, and the program moves an arrow of its own by the pointer's
// motions, from the dialog's middle where the game puts it, never out of the
// dialog; a click acts where that arrow is. The dialog opens with the pointer
// in the window, outside the dialog.
TEST_P(WaylandWindowTest, TheDialogHoldsThePointerFromTheMomentItOpens) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
  ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  for (int row = 1; row <= 13; ++row) {
    const std::string turn = "turn " + std::to_string(row);
    ASSERT_TRUE(session_.Play(turn + "'s throw", click::kDobbellen));
    if (row < 13) {
      ASSERT_TRUE(session_.Play(turn + "'s score", RowPoint(row)));
    }
  }
  // The window sits at the output's top left: its points are the output's.
  // The last row is scored with the pointer left where it clicked.
  const std::string output = std::to_string(session_.window());
  const Point last_row = session_.WindowPointOf(RowPoint(13));
  ASSERT_TRUE(session_.x().Xdotool({"mousemove", "--window", output, std::to_string(last_row.x),
                                    std::to_string(last_row.y), "click", "1"}));
  session_.Clicked(RowPoint(13));
  ASSERT_TRUE(session_.ShowsAsReplayed("the dialog, the arrow in its middle", Point{320, 220}));

  // Each move in one jump of the pointer, to the window's corners (far beyond
  // the dialog), then on from the bottom right by as much as from there to JA
  // in the desktop's units. On the way the window goes fullscreen (F11): the
  // hold and the arrow go on in the new layout.
  const int scale = GetParam();
  const int right = Screen::kWidth * scale - 1, bottom = Screen::kHeight * scale - 1;
  struct Move {
    int x, y;
    Point arrow;
    const char* what;
    bool then_fullscreen = false;
  };
  const Move moves[] = {
      {0, 0, {kDialog.x1, kDialog.y1}, "the arrow at the dialog's top left"},
      {right, bottom, {kDialog.x2, kDialog.y2}, "the arrow at the dialog's bottom right", true},
      {right - (kDialog.x2 - click::kJa.x) * scale, bottom - (kDialog.y2 - click::kJa.y) * scale,
       click::kJa, "the arrow over JA"},
  };
  for (const Move& move : moves) {
    ASSERT_TRUE(session_.x().Xdotool(
        {"mousemove", "--window", output, std::to_string(move.x), std::to_string(move.y)}));
    ASSERT_TRUE(session_.ShowsAsReplayed(move.what, move.arrow));
    if (move.then_fullscreen) {
      ASSERT_TRUE(session_.x().Xdotool({"key", "F11"}));
      ASSERT_TRUE(session_.WaitForSize(641 * scale, 481 * scale));
      ASSERT_TRUE(session_.ShowsAsReplayed("fullscreen, the arrow where it was", move.arrow));
    }
  }
  ASSERT_TRUE(session_.x().Xdotool({"click", "1"}));
  session_.Clicked(click::kJa);
  // The system pointer shows again where the desktop kept it, over the sheet.
  ASSERT_TRUE(session_.weston()->ParkPointer());
  EXPECT_TRUE(session_.ShowsAsReplayed("a new game"));
}

// Waits until the program's protocol messages (WAYLAND_DEBUG=client, on its
// standard error) show what `shows` looks for.
::testing::AssertionResult ProtocolShows(ChildProcess& kwibo, const std::string& what,
                                         const std::function<bool(const std::string&)>& shows) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!shows(kwibo.standard_error())) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return ::testing::AssertionFailure() << "no " << what << " in " << kwibo.standard_error();
    }
    std::this_thread::sleep_for(20ms);
  }
  return ::testing::AssertionSuccess();
}

// Waits until the program has asked for this window geometry (surface units).
::testing::AssertionResult AskedForGeometry(ChildProcess& kwibo, int width, int height) {
  const std::string request =
      "set_window_geometry(0, 0, " + std::to_string(width) + ", " + std::to_string(height) + ")";
  return ProtocolShows(kwibo, request, [&](const std::string& messages) {
    return messages.find(request) != std::string::npos;
  });
}

// Waits until the keyboard has entered the program's window: an event
// wl_keyboard@N.enter(...).
::testing::AssertionResult KeyboardEntered(ChildProcess& kwibo) {
  return ProtocolShows(kwibo, "keyboard enter", [](const std::string& messages) {
    const std::string keyboard = "wl_keyboard@";
    for (std::size_t at = messages.find(keyboard); at != std::string::npos;
         at = messages.find(keyboard, at + 1)) {
      const std::size_t after = messages.find_first_not_of("0123456789", at + keyboard.size());
      if (after != std::string::npos && messages.compare(after, 7, ".enter(") == 0) return true;
    }
    return false;
  });
}

// Two outputs, the window opening on the second, larger one (where the
// pointer is): its first size is as large as that output takes the picture,
// not as display 0, which takes it only at scale 1; fullscreen fills the
// output it is on. The shell places a window at random on its output, so the
// sizes come from the program's requests and not from a screenshot.
TEST(WaylandTwoOutputsTest, TheWindowTakesTheRulesOfTheOutputItIsOn) {
  WestonDisplay weston(1400, 1040, 1, std::pair{700, 520});
  ASSERT_TRUE(weston.ParkPointer());
  std::vector<std::string> environment = weston.Environment();
  environment.push_back("WAYLAND_DEBUG=client");
  environment.push_back("SDL_AUDIODRIVER=dummy");
  ChildProcess kwibo({KWIBO_BINARY}, environment);
  ASSERT_TRUE(AskedForGeometry(kwibo, 2 * Screen::kWidth, 2 * Screen::kHeight));
  // A new window gets the keyboard once it shows.
  ASSERT_TRUE(KeyboardEntered(kwibo));
  ASSERT_TRUE(weston.x().Xdotool({"key", "F11"}));
  ASSERT_TRUE(AskedForGeometry(kwibo, 1400, 1040));
}

// Opened fullscreen beside another output, the window fills the output the
// compositor puts it on (where the pointer is), not display 0.
TEST(WaylandTwoOutputsTest, OpenedFullscreenItFillsTheOutputItIsPutOn) {
  WestonDisplay weston(1400, 1040, 1, std::pair{700, 520});
  ASSERT_TRUE(weston.ParkPointer());
  std::vector<std::string> environment = weston.Environment();
  environment.push_back("WAYLAND_DEBUG=client");
  environment.push_back("SDL_AUDIODRIVER=dummy");
  ChildProcess kwibo({KWIBO_BINARY, "--fullscreen"}, environment);
  ASSERT_TRUE(AskedForGeometry(kwibo, 1400, 1040));
  EXPECT_EQ(kwibo.standard_error().find("set_window_geometry(0, 0, 700, 520)"), std::string::npos)
      << "the window went fullscreen on the other output first";
}

INSTANTIATE_TEST_SUITE_P(OutputScales, WaylandWindowTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Scale" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kwibo::testing
