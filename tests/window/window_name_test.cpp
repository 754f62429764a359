// A desktop shell finds a window's desktop entry (its icon, its launcher) by
// the window's X11 class; under Wayland by its app_id (wayland_window_test).
#include <gtest/gtest.h>

#include <string>

#include "support/window/kwibo_session.h"

namespace kwibo::testing {
namespace {

TEST(WindowName, TheX11ClassIsTheDesktopEntrysName) {
  KwiboSession session;
  ASSERT_TRUE(session.Start(KWIBO_BINARY));
  const auto [instance, name] = session.x().ClassOf(session.window());
  EXPECT_EQ(instance, KWIBO_APP_ID);
  EXPECT_EQ(name, KWIBO_APP_ID);
}

}  // namespace
}  // namespace kwibo::testing
