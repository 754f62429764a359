// Fullscreen on an X display with no window manager (a kiosk started with
// xinit, a bare X session): nobody answers SDL's request, so the window
// covers the screen itself, and F11 gives it back its place and size.
#include <gtest/gtest.h>

#include <utility>

#include "support/click_points.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

TEST(UnmanagedFullscreen, CoversTheScreenAndF11GivesTheWindowBack) {
  KwiboSession session;
  SessionSetup setup;  // Xvfb at 1024x768
  setup.arguments = {"--fullscreen"};
  ASSERT_TRUE(session.Start(KWIBO_BINARY, setup));
  ASSERT_TRUE(session.WaitForSize(1024, 768));
  EXPECT_EQ(session.x().WindowPosition(session.window()), std::make_pair(0, 0));
  ASSERT_TRUE(session.ShowsAsReplayed("the main menu over the whole screen"));
  ASSERT_TRUE(session.Play("the game over the whole screen", click::kSpelen));

  // With no window manager the keys go to the window under the pointer.
  ASSERT_TRUE(session.x().Xdotool({"key", "F11"}));
  ASSERT_TRUE(session.WaitForSize(Screen::kWidth, Screen::kHeight));
  EXPECT_EQ(session.x().WindowPosition(session.window()), std::make_pair(192, 144))
      << "not the centred place it opened at";
  ASSERT_TRUE(session.ShowsAsReplayed("the game in the window"));
  ASSERT_TRUE(session.Play("a throw in the window", click::kDobbellen));

  ASSERT_TRUE(session.x().Xdotool({"key", "F11"}));
  ASSERT_TRUE(session.WaitForSize(1024, 768));
  ASSERT_TRUE(session.ShowsAsReplayed("the throw over the whole screen again"));
  session.x().RequestClose(session.window());
  ExpectFarewell(session.program());
}

}  // namespace
}  // namespace kwibo::testing
