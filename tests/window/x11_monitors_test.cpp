// The monitor the window is on, on an X desktop with two monitors side by
// side (a large one on the left, a small one on the right), with and without
// a window manager: a window moved to the other monitor takes the size it
// would have opened with there unless the player chose one, and fullscreen
// fills the monitor the window is on.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/scripted_run.h"
#include "support/window/child_process.h"
#include "support/window/managed_display.h"
#include "support/window/two_monitor_display.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr MonitorSize kLeft{1400, 1050};  // the picture at scale 2
constexpr MonitorSize kRight{800, 600};   // the picture at scale 1

class X11MonitorsTest : public ::testing::Test {
 protected:
  // The two monitors, openbox on them if `managed`, and kwibo with these
  // options once its window shows.
  void Start(bool managed, const std::vector<std::string>& options = {}) {
    kwibo_.reset();
    x_.reset();
    window_manager_.reset();
    display_ = std::make_unique<TwoMonitorDisplay>(kLeft, kRight);
    if (managed) window_manager_ = ManagedDisplay::Managing(display_->name());
    x_ = std::make_unique<XConnection>(display_->name());
    std::vector<std::string> arguments{KWIBO_BINARY};
    arguments.insert(arguments.end(), options.begin(), options.end());
    kwibo_ = std::make_unique<ChildProcess>(
        arguments,
        std::vector<std::string>{"DISPLAY=" + display_->name(), "SDL_AUDIODRIVER=dummy"});
    window_ = x_->WaitForWindow("KWIBO", 20s);
    ASSERT_NE(window_, 0u) << "no KWIBO window; stderr: " << kwibo_->standard_error();
  }

  WindowGeometry Geometry() {
    const auto [x, y] = x_->WindowPosition(window_);
    const RgbImage shot = x_->Screenshot(window_);
    return {x, y, shot.width, shot.height};
  }

  // Waits until the window has a geometry `wanted` accepts and shows the
  // main menu at that size; says what it has otherwise.
  ::testing::AssertionResult Becomes(const std::string& what,
                                     bool (*wanted)(const WindowGeometry&)) {
    WindowGeometry now;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
      now = Geometry();
      if (!wanted(now)) continue;
      const PictureDifference difference = WaitUntilWindowShows(*x_, window_, ScreenAfter({}), 10s);
      if (difference.count == 0) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure()
             << "the window, " << now << ", does not show the menu: " << difference.first;
    }
    return ::testing::AssertionFailure() << "the window is " << now << ", not " << what;
  }

  void Xdotool(const std::vector<std::string>& arguments) {
    ASSERT_TRUE(x_->Xdotool(arguments)) << "xdotool " << arguments.front() << " failed";
  }
  // Moves the window to the right monitor and back, resizes it as the player
  // does and moves it to the right again.
  void MoveToTheRightAndBackThenResizeAndMove();
  void MoveTo(int x, int y) {
    Xdotool(
        {"windowmove", "--sync", std::to_string(window_), std::to_string(x), std::to_string(y)});
  }

  std::unique_ptr<TwoMonitorDisplay> display_;
  std::unique_ptr<ManagedDisplay> window_manager_;
  std::unique_ptr<XConnection> x_;
  std::unique_ptr<ChildProcess> kwibo_;
  XWindowId window_ = 0;
};

bool OnTheLeftAtScaleTwo(const WindowGeometry& now) {
  return now.width == 1280 && now.height == 960 && now.x >= 0 && now.x + now.width <= kLeft.width;
}
bool OnTheRightAtScaleOne(const WindowGeometry& now) {
  return now.width == 640 && now.height == 480 && now.x >= kLeft.width;
}

TEST_F(X11MonitorsTest, AWindowMovedToTheOtherMonitorTakesItsSizeUnlessThePlayerChoseOne) {
  for (const bool managed : {false, true}) {
    SCOPED_TRACE(managed ? "under openbox" : "without a window manager");
    ASSERT_NO_FATAL_FAILURE(Start(managed));
    ASSERT_NO_FATAL_FAILURE(MoveToTheRightAndBackThenResizeAndMove());
  }
}

void X11MonitorsTest::MoveToTheRightAndBackThenResizeAndMove() {
  ASSERT_TRUE(Becomes("1280x960 on the left monitor", OnTheLeftAtScaleTwo));
  ASSERT_NO_FATAL_FAILURE(MoveTo(kLeft.width + 50, 20));
  ASSERT_TRUE(Becomes("640x480 on the right monitor", OnTheRightAtScaleOne));
  ASSERT_NO_FATAL_FAILURE(MoveTo(60, 40));
  ASSERT_TRUE(Becomes("1280x960 on the left monitor again", OnTheLeftAtScaleTwo));

  ASSERT_TRUE(x_->Resize(window_, 720, 540));
  ASSERT_TRUE(Becomes(
      "720x540", [](const WindowGeometry& now) { return now.width == 720 && now.height == 540; }));
  ASSERT_NO_FATAL_FAILURE(MoveTo(kLeft.width + 50, 20));
  ASSERT_TRUE(Becomes("720x540 on the right monitor", [](const WindowGeometry& now) {
    return now.width == 720 && now.height == 540 && now.x >= kLeft.width;
  }));
}

// Under a window manager, which gives fullscreen; a window opened fullscreen
// is on the monitor a centred window opens on, the left one.
TEST_F(X11MonitorsTest, FullscreenFillsTheMonitorTheWindowIsOn) {
  ASSERT_NO_FATAL_FAILURE(Start(true, {"--fullscreen"}));
  ASSERT_TRUE(Becomes("the whole left monitor", [](const WindowGeometry& now) {
    return now == WindowGeometry{0, 0, kLeft.width, kLeft.height};
  }));
  ASSERT_NO_FATAL_FAILURE(
      Xdotool({"windowactivate", "--sync", std::to_string(window_), "key", "F11"}));
  ASSERT_TRUE(Becomes("1280x960 on the left monitor", OnTheLeftAtScaleTwo));
  ASSERT_NO_FATAL_FAILURE(MoveTo(kLeft.width + 50, 20));
  ASSERT_TRUE(Becomes("640x480 on the right monitor", OnTheRightAtScaleOne));
  const WindowGeometry windowed = Geometry();
  ASSERT_NO_FATAL_FAILURE(
      Xdotool({"windowactivate", "--sync", std::to_string(window_), "key", "F11"}));
  ASSERT_TRUE(Becomes("the whole right monitor", [](const WindowGeometry& now) {
    return now == WindowGeometry{kLeft.width, 0, kRight.width, kRight.height};
  }));
  ASSERT_NO_FATAL_FAILURE(
      Xdotool({"windowactivate", "--sync", std::to_string(window_), "key", "F11"}));
  ASSERT_TRUE(Becomes("640x480 on the right monitor", OnTheRightAtScaleOne));
  EXPECT_EQ(Geometry(), windowed);
}

}  // namespace
}  // namespace kwibo::testing
