// The real program told to stop on every screen and in the middle of a throw,
// in each of the three ways a user can: the window's close button (as a window
// manager sends it), SIGINT and SIGTERM. Every time it must say goodbye and end
// with status 0, with nothing on standard error (no sanitizer report either).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/window_scale.h"
#include "support/scripted_run.h"
#include "support/vga_colours.h"
#include "support/window/child_process.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

// A throw is 25 tones of 0.1 clock tick.
constexpr double kThrowSeconds = 25 * 0.1 / 18.2;
constexpr long kThrowSamples = static_cast<long>(kThrowSeconds * kDiskAudioSampleRateHz);

enum class Way { kCloseButton, kSigint, kSigterm };
enum class Moment { kMenu, kGame, kHelp, kInfo, kEndDialog, kMidThrow };

struct Case {
  Moment moment;
  Way way;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
  static const char* const moments[] = {"Menu", "Game", "Help", "Info", "EndDialog", "MidThrow"};
  static const char* const ways[] = {"CloseButton", "Sigint", "Sigterm"};
  return std::string(moments[static_cast<int>(info.param.moment)]) + "_" +
         ways[static_cast<int>(info.param.way)];
}

class WindowCloseTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    display_ = std::make_unique<XvfbDisplay>();
    x_ = std::make_unique<XConnection>(display_->name());
    std::vector<std::string> environment = audio_.Environment();
    environment.push_back("DISPLAY=" + display_->name());
    kwibo_ = std::make_unique<ChildProcess>(std::vector<std::string>{KWIBO_BINARY}, environment);
    window_ = x_->WaitForWindow("KWIBO", 20s);
    ASSERT_NE(window_, 0u) << "no KWIBO window; stderr: " << kwibo_->standard_error();
    const RgbImage shot = x_->Screenshot(window_);
    viewport_ = LetterboxViewport(shot.width, shot.height);
  }

  void Click(Point at) {
    const Point in_window = OutputCentreOf(viewport_, at.x, at.y);
    ASSERT_TRUE(x_->Click(window_, in_window.x, in_window.y));
  }

  // Waits until the window shows `screen`; saves the last screenshot if it never does.
  ::testing::AssertionResult Shows(const Screen& screen, const char* what) {
    return WaitFor(what, [&](const RgbImage& shot) {
      const PictureDifference difference = CompareWithScreen(shot, screen);
      return difference.count == 0 ? std::string() : difference.first;
    });
  }

  // Waits until `differs` finds nothing wrong with a screenshot.
  ::testing::AssertionResult WaitFor(const char* what,
                                     const std::function<std::string(const RgbImage&)>& differs) {
    RgbImage shot;
    std::string difference;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    do {
      shot = x_->Screenshot(window_);
      difference = differs(shot);
      if (difference.empty()) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    const std::string saved = "/tmp/kwibo-close-" + std::to_string(::getpid()) + ".ppm";
    WritePpm(shot, saved);
    return ::testing::AssertionFailure() << "the window does not show " << what << ": "
                                         << difference << "; screenshot in " << saved;
  }

  Rgb ShownAt(const RgbImage& shot, int x, int y) const {
    const Point at = OutputCentreOf(viewport_, x, y);
    return shot.At(at.x, at.y);
  }

  // Thirteen turns of one throw each, every row in sheet order.
  void PlayToTheEnd() {
    for (int row = 1; row <= 13; ++row) {
      Click(click::kDobbellen);
      // Clicks made while the dice roll are not seen: wait until the throw
      // has sounded all its tones, then for the throw number to be drawn.
      ASSERT_TRUE(WaitForSounding(row * kThrowSamples * 99 / 100)) << "throw " << row;
      std::this_thread::sleep_for(100ms);
      Click(RowPoint(row));
      std::this_thread::sleep_for(150ms);
    }
  }

  // Waits until this many samples have sounded.
  ::testing::AssertionResult WaitForSounding(long samples) {
    for (const auto deadline = std::chrono::steady_clock::now() + 20s;
         audio_.SoundingSamples() < samples; std::this_thread::sleep_for(1ms)) {
      if (std::chrono::steady_clock::now() >= deadline) {
        return ::testing::AssertionFailure()
               << audio_.SoundingSamples() << " of " << samples << " samples sounded";
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Clicks "DOBBELLEN" and returns as soon as the first tone sounds, well
  // inside the throw's 137 ms; the click's xdotool goes on meanwhile.
  void StartThrow() {
    const Point at = OutputCentreOf(viewport_, click::kDobbellen.x, click::kDobbellen.y);
    clicker_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"xdotool", "mousemove", "--window", std::to_string(window_),
                                 std::to_string(at.x), std::to_string(at.y), "click", "1"},
        std::vector<std::string>{"DISPLAY=" + display_->name()});
    ASSERT_TRUE(WaitForSounding(1)) << "the throw did not sound";
  }

  void Stop(Way way) {
    switch (way) {
      case Way::kCloseButton:
        x_->RequestClose(window_);
        return;
      case Way::kSigint:
        kwibo_->Signal(SIGINT);
        return;
      case Way::kSigterm:
        kwibo_->Signal(SIGTERM);
        return;
    }
  }

  DiskAudioFile audio_;
  std::unique_ptr<XvfbDisplay> display_;
  std::unique_ptr<XConnection> x_;
  std::unique_ptr<ChildProcess> kwibo_;
  std::unique_ptr<ChildProcess> clicker_;
  XWindowId window_ = 0;
  Rect viewport_;
};

TEST_P(WindowCloseTest, EndsWithTheFarewellAndStatusZero) {
  const auto [moment, way] = GetParam();
  ASSERT_TRUE(Shows(ScreenAfter({}), "the main menu"));
  switch (moment) {
    case Moment::kMenu:
      break;
    case Moment::kGame:
      Click(click::kSpelen);
      ASSERT_TRUE(Shows(ScreenAfter({click::kSpelen}), "the game"));
      break;
    case Moment::kHelp:
      Click(click::kHelp);
      ASSERT_TRUE(Shows(ScreenAfter({click::kHelp}), "the help viewer"));
      break;
    case Moment::kInfo:
      Click(click::kInfo);
      ASSERT_TRUE(Shows(ScreenAfter({click::kInfo}), "the info screen"));
      break;
    case Moment::kEndDialog:
      Click(click::kSpelen);
      ASSERT_TRUE(Shows(ScreenAfter({click::kSpelen}), "the game"));
      PlayToTheEnd();
      ASSERT_TRUE(WaitFor("the end-of-game dialog", [&](const RgbImage& shot) {
        const bool dialog = ShownAt(shot, 221, 156) == kVgaColours[vga::kDarkGrey] &&
                            ShownAt(shot, 220, 155) == kVgaColours[vga::kLightRed] &&
                            ShownAt(shot, 270, 255) == kVgaColours[vga::kRed];
        return dialog ? std::string() : std::string("no dark grey dialog with a red border");
      }));
      break;
    case Moment::kMidThrow:
      Click(click::kSpelen);
      ASSERT_TRUE(Shows(ScreenAfter({click::kSpelen}), "the game"));
      StartThrow();
      break;
  }
  Stop(way);

  ASSERT_NO_FATAL_FAILURE(ExpectFarewell(*kwibo_));
  if (moment == Moment::kMidThrow) {
    // The throw was sounding and was cut short: the rest of its tones never played.
    const long sounding = audio_.SoundingSamples();
    EXPECT_GT(sounding, 0) << "no tone had started";
    EXPECT_LT(sounding, kThrowSamples * 9 / 10) << "the whole throw was played";
  }
}

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const Moment moment : {Moment::kMenu, Moment::kGame, Moment::kHelp, Moment::kInfo,
                              Moment::kEndDialog, Moment::kMidThrow}) {
    for (const Way way : {Way::kCloseButton, Way::kSigint, Way::kSigterm}) {
      cases.push_back({moment, way});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Moments, WindowCloseTest, ::testing::ValuesIn(EveryCase()), Name);

}  // namespace
}  // namespace kwibo::testing
