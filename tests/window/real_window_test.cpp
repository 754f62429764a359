// The real program in a real X window (under Xvfb), driven as a person would:
// each test starts its own X server and the kwibo binary in it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/window/window_scale.h"
#include "support/scripted_run.h"
#include "support/window/child_process.h"
#include "support/window/farewell.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

// The main menu as the program draws it, from the in-memory run.
const Screen& MainMenu() {
  static const ScriptedRun* const run = [] {
    auto* menu = new ScriptedRun;
    menu->Run();
    return menu;
  }();
  return run->machine.screen();
}

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(MainMenu().At(180, 315), vga::kRed) << "the in-memory menu did not draw";
    display_ = std::make_unique<XvfbDisplay>();
    x_ = std::make_unique<XConnection>(display_->name());
    kwibo_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{KWIBO_BINARY},
        std::vector<std::string>{"DISPLAY=" + display_->name(), "SDL_AUDIODRIVER=dummy"});
    window_ = x_->WaitForWindow("KWIBO", 30s);
    ASSERT_NE(window_, 0u) << "no KWIBO window; stderr: " << kwibo_->standard_error();
  }

  void TearDown() override {
    kwibo_.reset();
    x_.reset();
    display_.reset();
  }

  // Waits until the window shows the main menu; reports the last difference.
  ::testing::AssertionResult ShowsTheMainMenu() {
    PictureDifference difference;
    RgbImage shot;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    do {
      shot = x_->Screenshot(window_);
      difference = CompareWithScreen(shot, MainMenu());
      if (difference.count == 0) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    const std::string saved = "/tmp/kwibo-window-" + std::to_string(::getpid()) + ".ppm";
    WritePpm(shot, saved);
    return ::testing::AssertionFailure()
           << difference.count << " pixels differ; first: " << difference.first
           << "; screenshot in " << saved;
  }

  // Where the centre of a screen pixel lies in the window, for a window of
  // the given size.
  static Point WindowPointOf(int width, int height, int x, int y) {
    return OutputCentreOf(ViewportFor(ScalingMode::kAuto, width, height), x, y);
  }

  std::unique_ptr<XvfbDisplay> display_;
  std::unique_ptr<XConnection> x_;
  std::unique_ptr<ChildProcess> kwibo_;
  XWindowId window_ = 0;
};

TEST_F(RealWindowTest, ShowsTheMainMenuAtTheLargestWholeScaleThatFits) {
  ASSERT_TRUE(ShowsTheMainMenu());
  const RgbImage shot = x_->Screenshot(window_);
  EXPECT_EQ(shot.width, 1280);  // the 1280x1024 display takes twice 640x480
  EXPECT_EQ(shot.height, 960);
}

TEST_F(RealWindowTest, EindeSaysGoodbyeAndEndsWithStatusZero) {
  ASSERT_TRUE(ShowsTheMainMenu());
  const Point einde = WindowPointOf(1280, 960, 320, 335);
  ASSERT_TRUE(x_->Click(window_, einde.x, einde.y));
  ExpectFarewell(*kwibo_);
}

TEST_F(RealWindowTest, AClickBesideTheButtonsDoesNothing) {
  ASSERT_TRUE(ShowsTheMainMenu());
  const Point between = WindowPointOf(1280, 960, 320, 130);
  ASSERT_TRUE(x_->Click(window_, between.x, between.y));
  // The program handles the window's sizes after the click: the menu shown
  // at another size and then back at this one says the click changed nothing.
  for (const auto& [width, height] : {std::pair{1000, 800}, std::pair{1280, 960}}) {
    ASSERT_TRUE(x_->Resize(window_, width, height));
    ASSERT_TRUE(ShowsTheMainMenu());
  }
  EXPECT_TRUE(kwibo_->running());
}

TEST_F(RealWindowTest, ClosingTheWindowEndsAsEindeDoes) {
  ASSERT_TRUE(ShowsTheMainMenu());
  x_->RequestClose(window_);
  ExpectFarewell(*kwibo_);
}

TEST_F(RealWindowTest, SigtermEndsAsEindeDoes) {
  ASSERT_TRUE(ShowsTheMainMenu());
  kwibo_->Signal(SIGTERM);
  ExpectFarewell(*kwibo_);
}

TEST_F(RealWindowTest, AResizedWindowFitsTheMenuAndTakesClicksThroughIt) {
  ASSERT_TRUE(ShowsTheMainMenu());
  // Smaller than twice the screen, where the screen's own size would fill
  // only 60 % of the height: the menu fitted to the width, 1000x750, with
  // bars above and below. (A screenshot needs the window wholly on the
  // display.)
  ASSERT_TRUE(x_->Resize(window_, 1000, 800));
  ASSERT_TRUE(ShowsTheMainMenu());
  const RgbImage shot = x_->Screenshot(window_);
  ASSERT_EQ(shot.width, 1000);
  ASSERT_EQ(shot.height, 800);
  const Point einde = WindowPointOf(1000, 800, 171, 359);
  ASSERT_TRUE(x_->Click(window_, einde.x, einde.y));
  ExpectFarewell(*kwibo_);
}

// Not a speed test: a program that waits for a click must sleep, not spin.
TEST_F(RealWindowTest, WaitingAtTheMenuUsesNoCpu) {
  ASSERT_TRUE(ShowsTheMainMenu());
  const double before = kwibo_->cpu_seconds();
  std::this_thread::sleep_for(2s);
  const double used = kwibo_->cpu_seconds() - before;
  EXPECT_LT(used, 0.1) << "seconds of CPU in 2 s of waiting";
  EXPECT_TRUE(kwibo_->running());
}

TEST(NoDisplay, SaysWhyOnOneLineAndEndsWithStatusOne) {
  ChildProcess kwibo({KWIBO_BINARY}, {"DISPLAY=", "WAYLAND_DISPLAY=kwibo-test-no-such-display",
                                      "SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(kwibo.WaitForExit(std::chrono::seconds(30)), 1);
  EXPECT_EQ(kwibo.standard_output(), "");
  const std::string error = kwibo.standard_error();
  const std::size_t reason = error.find("kwibo: cannot open a window: ");
  ASSERT_NE(reason, std::string::npos) << error;
  EXPECT_EQ(error.find('\n', reason), error.size() - 1) << error;
}

}  // namespace
}  // namespace kwibo::testing
