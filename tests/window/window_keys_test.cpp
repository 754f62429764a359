// The window's own keys and icon, in a real window under a window manager
// (openbox) on a 1366x768 screen, as a player has them: Alt+Enter and F11 to
// fullscreen and back, Escape out of it, Ctrl+Q to quit, M to mute; the die
// face as the window's icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/die_icon.h"
#include "platform/window/window_scale.h"
#include "support/scripted_run.h"
#include "support/window/child_process.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"
#include "support/window/managed_display.h"
#include "support/window/throw_sound.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

constexpr WindowGeometry kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

class WindowKeysTest : public ::testing::Test {
 protected:
  // Xvfb, openbox once it manages the screen, then kwibo with these options,
  // its sound into a disk audio file.
  void Start(const std::vector<std::string>& options) {
    display_ = std::make_unique<ManagedDisplay>(std::to_string(kScreenWidth) + "x" +
                                                std::to_string(kScreenHeight) + "x24");
    x_connection_ = std::make_unique<XConnection>(display_->name());
    std::vector<std::string> arguments{KWIBO_BINARY};
    arguments.insert(arguments.end(), options.begin(), options.end());
    for (const std::string& option : options) {
      if (option == "--scaling=integer") scaling_ = ScalingMode::kInteger;
      if (option == "--scaling=fit") scaling_ = ScalingMode::kFit;
    }
    std::vector<std::string> environment = audio_.Environment();
    environment.push_back("DISPLAY=" + display_->name());
    kwibo_ = std::make_unique<ChildProcess>(arguments, environment);
    window_ = x_connection_->WaitForWindow("KWIBO", 20s);
    ASSERT_NE(window_, 0u) << "no KWIBO window; stderr: " << kwibo_->standard_error();
  }

  WindowGeometry Geometry() { return display_->Geometry(window_); }

  // Waits until the window manager has given the window a geometry `wanted`
  // accepts; says what it has otherwise.
  ::testing::AssertionResult Becomes(const std::function<bool(const WindowGeometry&)>& wanted) {
    WindowGeometry now;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
      now = Geometry();
      if (wanted(now)) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the window is " << now;
  }
  ::testing::AssertionResult Becomes(const WindowGeometry& wanted) {
    return Becomes([&](const WindowGeometry& now) { return now == wanted; }) << ", not " << wanted;
  }

  // Keys as xdotool names them, typed into the window once it has the focus.
  void Press(const std::string& keys) {
    const CommandResult result =
        RunCommand({"xdotool", "windowactivate", "--sync", std::to_string(window_), "key", keys},
                   {"DISPLAY=" + display_->name()});
    ASSERT_EQ(result.status, 0) << "xdotool could not press " << keys << ": " << result.error;
  }

  void Run(const std::vector<std::string>& command) {
    const CommandResult result = RunCommand(command, {"DISPLAY=" + display_->name()});
    ASSERT_EQ(result.status, 0) << command.front() << ": " << result.error;
  }

  // Clicks the screen point where the window, however big, shows it.
  void Click(Point at) {
    const WindowGeometry geometry = Geometry();
    const Point in_window =
        OutputCentreOf(ViewportFor(scaling_, geometry.width, geometry.height), at.x, at.y);
    ASSERT_TRUE(x_connection_->Click(window_, in_window.x, in_window.y));
  }

  // Waits until the window shows `screen` at its present size.
  ::testing::AssertionResult Shows(const Screen& screen, const char* what) {
    const PictureDifference difference =
        WaitUntilWindowShows(*x_connection_, window_, screen, 20s, scaling_);
    if (difference.count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the window does not show " << what << ": " << difference.first;
  }

  DiskAudioFile audio_;
  ScalingMode scaling_ = ScalingMode::kAuto;  // the one the options ask for
  std::unique_ptr<ManagedDisplay> display_;
  std::unique_ptr<XConnection> x_connection_;
  std::unique_ptr<ChildProcess> kwibo_;
  XWindowId window_ = 0;
};

// Into fullscreen with one key, out of it with another; the window comes back
// to where and how big it was, and a key that has nothing to leave does nothing.
TEST_F(WindowKeysTest, FullscreenKeysCoverTheScreenAndGiveTheWindowBack) {
  struct Case {
    const char* enter;
    const char* leave;
  };
  const Case cases[] = {
      {"alt+Return", "alt+Return"},
      {"F11", "F11"},
      {"F11", "Escape"},
      {"alt+KP_Enter", "Escape"},
  };
  ASSERT_NO_FATAL_FAILURE(Start({"--scaling=integer"}));
  Run({"xdotool", "windowmove", "--sync", std::to_string(window_), "40", "30", "windowsize",
       "--sync", std::to_string(window_), "700", "520"});
  const WindowGeometry windowed = Geometry();
  ASSERT_EQ(windowed.width, 700);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enter) + " then " + c.leave);
    ASSERT_NO_FATAL_FAILURE(Press(c.enter));
    ASSERT_TRUE(Becomes(kWholeScreen));
    ASSERT_NO_FATAL_FAILURE(Press(c.leave));
    ASSERT_TRUE(Becomes(windowed));
  }
  // Escape in the window, then F11 there and back: the keys are handled in
  // order, so a change Escape made would show in where F11 leads and returns.
  ASSERT_NO_FATAL_FAILURE(Press("Escape"));
  ASSERT_NO_FATAL_FAILURE(Press("F11"));
  ASSERT_TRUE(Becomes(kWholeScreen)) << "Escape changed a window that was not fullscreen";
  ASSERT_NO_FATAL_FAILURE(Press("F11"));
  EXPECT_TRUE(Becomes(windowed)) << "Escape changed a window that was not fullscreen";
}

// Started fullscreen, the picture and the clicks follow the whole screen at
// once (at 1366x768 the picture is 1024x768: the whole-number scale would fill
// too little of the height); Escape gives back the window the program opens
// without the option.
TEST_F(WindowKeysTest, StartsFullscreenPlaysThereAndEscapeLeavesIt) {
  ASSERT_NO_FATAL_FAILURE(Start({"--fullscreen"}));
  ASSERT_TRUE(Becomes(kWholeScreen));
  const Rect picture = ViewportFor(scaling_, kScreenWidth, kScreenHeight);
  EXPECT_EQ(picture, Rect::Sized(171, 0, 1024, 768));
  ASSERT_TRUE(Shows(ScreenAfter({}), "the main menu over the whole screen"));
  ASSERT_NO_FATAL_FAILURE(Click(click::kSpelen));
  ASSERT_TRUE(Shows(ScreenAfter({click::kSpelen}), "the game over the whole screen"));
  ASSERT_NO_FATAL_FAILURE(Press("Escape"));
  ASSERT_TRUE(Becomes([](const WindowGeometry& now) {
    return now.width == Screen::kWidth && now.height == Screen::kHeight;
  }));
  const WindowGeometry windowed = Geometry();
  EXPECT_TRUE(windowed.x > 0 && windowed.y > 0 && windowed.x + windowed.width < kScreenWidth &&
              windowed.y + windowed.height < kScreenHeight)
      << "the window is " << windowed << ", not on the screen";
  ASSERT_TRUE(Shows(ScreenAfter({click::kSpelen}), "the game in the window"));
  ASSERT_NO_FATAL_FAILURE(Click(click::kMenu));
  ASSERT_TRUE(Shows(ScreenAfter({click::kSpelen, click::kMenu}), "the menu in the window"));
}

TEST_F(WindowKeysTest, ControlQEndsTheProgramAsClosingTheWindowDoes) {
  ASSERT_NO_FATAL_FAILURE(Start({}));
  ASSERT_TRUE(Shows(ScreenAfter({}), "the main menu"));
  ASSERT_NO_FATAL_FAILURE(Click(click::kSpelen));
  ASSERT_TRUE(Shows(ScreenAfter({click::kSpelen}), "the game"));
  // A Q alone, or with another modifier, is not the quit key, and a key that
  // is neither the window's nor one that drives the arrow does nothing.
  for (const char* key : {"q", "alt+q", "1"}) {
    ASSERT_NO_FATAL_FAILURE(Press(key));
  }
  // Taken before the click after them, the keys left the game as it was.
  ASSERT_NO_FATAL_FAILURE(Click(click::kStoppen));
  ASSERT_TRUE(Shows(ScreenAfter({click::kSpelen, click::kStoppen}), "the menu after STOPPEN"));
  ASSERT_TRUE(kwibo_->running());
  ASSERT_NO_FATAL_FAILURE(Press("ctrl+q"));
  ExpectFarewell(*kwibo_);
}

// Muted, the help viewer's beep and a whole throw write silence only, while
// the device goes on writing; after M the next throw sounds in full.
TEST(MutedWindow, EverythingIsSilentUntilMTurnsTheSoundOn) {
  KwiboSession session;
  SessionSetup setup;
  setup.arguments = {"--mute"};
  setup.window_manager = true;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, setup));
  ASSERT_TRUE(session.ShowsAsReplayed("the main menu"));
  ASSERT_TRUE(session.Play("the help", click::kHelp));
  ASSERT_TRUE(session.Play("the help, beeping", click::kPreviousPage));
  ASSERT_TRUE(session.Play("the main menu again", click::kMenu));
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  ASSERT_TRUE(session.Play("a muted throw", click::kDobbellen));
  // Once the device has written a second more, all that was played is in
  // the file.
  EXPECT_EQ(session.SoundingOnceWritten(kDiskAudioSampleRateHz), 0)
      << "a muted beep or throw sounded";

  ASSERT_TRUE(session.x().Xdotool(
      {"windowactivate", "--sync", std::to_string(session.window()), "key", "m"}));
  session.SoundTurned(true);
  ASSERT_TRUE(session.Play("a throw with the sound on", click::kDobbellen));
  EXPECT_TRUE(SoundsAsThrows(session.SoundingOnceWritten(kDiskAudioSampleRateHz / 2), 1));
}

TEST_F(WindowKeysTest, TheWindowsIconIsTheDieFaceAtEverySize) {
  ASSERT_NO_FATAL_FAILURE(Start({}));
  const std::vector<unsigned long> property =
      display_->Property(window_, "_NET_WM_ICON", "CARDINAL");
  std::vector<unsigned long> expected;
  for (const int size : kDieIconSizes) {
    const RgbaPicture icon = DieIcon(size);
    expected.push_back(static_cast<unsigned long>(size));
    expected.push_back(static_cast<unsigned long>(size));
    for (std::size_t at = 0; at < icon.rgba.size(); at += 4) {
      expected.push_back(static_cast<unsigned long>(icon.rgba[at + 3]) << 24 |
                         static_cast<unsigned long>(icon.rgba[at]) << 16 |
                         static_cast<unsigned long>(icon.rgba[at + 1]) << 8 | icon.rgba[at + 2]);
    }
  }
  ASSERT_EQ(property.size(), expected.size()) << "not the die at 16 to 256 pixels";
  const auto [found, wanted] = std::mismatch(property.begin(), property.end(), expected.begin());
  EXPECT_TRUE(found == property.end())
      << "item " << (found - property.begin()) << " of the icon is " << std::hex << *found
      << ", not the die face's " << *wanted;
}

}  // namespace
}  // namespace kwibo::testing
