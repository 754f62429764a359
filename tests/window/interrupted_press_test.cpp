// A press held while another program takes the focus or the keyboard, as a
// busy desktop does it (openbox managing the windows): a window of another
// program mapped and given the focus, that window activated, a keyboard grab,
// the game's window minimised and brought back. A click is a press and a
// release over the picture: a release over the other window is none, and a
// window minimised and brought back in between may or may not keep the press
// (as the X server, openbox and SDL meet the unmapping), so the release after
// throws once or not at all. Either way nothing is lost or doubled: the
// screen is the in-memory program's after the clicks that count, each throw
// sounds once and in full, and the play goes on to a clean end.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/click_points.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"
#include "support/window/other_window.h"
#include "support/window/throw_sound.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kOnceOrNot = -1;

enum class Interruption { kWindowMapped, kWindowActivated, kKeyboardGrabbed, kMinimised };

struct Case {
  const char* name;
  Interruption interruption;
  bool other_window_over_dobbellen;  // the other window covers DOBBELLEN
  bool released_over_dobbellen;      // else in the middle of the other window
  // The press and release threw the dice so often; kOnceOrNot: either.
  int throws;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class InterruptedPressTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    SessionSetup setup;
    setup.window_manager = true;
    ASSERT_TRUE(session_.Start(KWIBO_BINARY, setup));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
    ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  }

  std::string Window() const { return std::to_string(session_.window()); }

  // Where a screen point of the game lies on the X screen.
  std::pair<int, int> OnTheScreen(Point at) {
    const auto [left, top] = session_.x().WindowPosition(session_.window());
    const Point in_window = session_.WindowPointOf(at);
    return {left + in_window.x, top + in_window.y};
  }

  KwiboSession session_;
};

TEST_P(InterruptedPressTest, TheReleaseDecidesAndThePlayGoesOn) {
  const Case& c = GetParam();
  const auto [dobbellen_x, dobbellen_y] = OnTheScreen(click::kDobbellen);
  // A window of another program, with DOBBELLEN in its middle or well to
  // its left.
  constexpr int kHalf = OtherWindow::kSize / 2;
  const int logo_x = dobbellen_x - (c.other_window_over_dobbellen ? kHalf : 400);
  const int logo_y = dobbellen_y - kHalf;
  std::unique_ptr<OtherWindow> logo;
  if (c.interruption == Interruption::kWindowActivated) {
    logo = std::make_unique<OtherWindow>(session_.x(), logo_x, logo_y);
    ASSERT_TRUE(session_.x().Xdotool({"windowactivate", "--sync", Window()}));
  }

  const Point press = session_.WindowPointOf(click::kDobbellen);
  ASSERT_TRUE(session_.x().Xdotool({"mousemove", "--window", Window(), std::to_string(press.x),
                                    std::to_string(press.y), "mousedown", "1"}));
  switch (c.interruption) {
    case Interruption::kWindowMapped:
      logo = std::make_unique<OtherWindow>(session_.x(), logo_x, logo_y);
      ASSERT_TRUE(logo->TakeFocus());
      break;
    case Interruption::kWindowActivated:
      ASSERT_TRUE(logo->TakeFocus());
      break;
    case Interruption::kKeyboardGrabbed:
      ASSERT_TRUE(session_.x().GrabKeyboard()) << "the keyboard grab was refused";
      break;
    case Interruption::kMinimised:
      ASSERT_TRUE(session_.x().Xdotool(
          {"windowminimize", "--sync", Window(), "windowactivate", "--sync", Window()}));
      break;
  }
  const std::pair<int, int> release = c.released_over_dobbellen
                                          ? std::pair{dobbellen_x, dobbellen_y}
                                          : std::pair{logo_x + kHalf, logo_y + kHalf};
  ASSERT_TRUE(session_.x().Xdotool({"mousemove", std::to_string(release.first),
                                    std::to_string(release.second), "mouseup", "1"}));
  // The other program gone (its window hid part of the game's) and the
  // keyboard free, the game shows the throw, or none, once it has taken the
  // release; the throw sounds once and in full; and a plain click throws.
  if (c.interruption == Interruption::kKeyboardGrabbed) session_.x().UngrabKeyboard();
  logo.reset();
  int throws = c.throws;
  if (throws == kOnceOrNot) {
    bool counted = false;
    ASSERT_TRUE(
        session_.ShowsAsReplayedOnceInputIsTaken("after the release", click::kDobbellen, counted));
    throws = counted ? 1 : 0;
  } else {
    if (throws > 0) session_.Clicked(click::kDobbellen);
    ASSERT_TRUE(session_.ShowsAsReplayedOnceInputIsTaken("after the release"));
  }
  EXPECT_TRUE(SoundsAsThrows(session_.SoundingOnceWritten(kDiskAudioSampleRateHz / 2), throws));
  ASSERT_TRUE(session_.Play("a throw after it", click::kDobbellen));
  EXPECT_TRUE(SoundsAsThrows(session_.SoundingOnceWritten(kDiskAudioSampleRateHz / 2), throws + 1));
  session_.x().RequestClose(session_.window());
  ExpectFarewell(session_.program());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterruptedPressTest,
    ::testing::Values(
        Case{"MappedBesideReleasedOverDobbellen", Interruption::kWindowMapped, false, true, 1},
        Case{"MappedOverDobbellenReleasedOnIt", Interruption::kWindowMapped, true, true, 0},
        Case{"MappedBesideReleasedOnIt", Interruption::kWindowMapped, false, false, 0},
        Case{"ActivatedReleasedOverDobbellen", Interruption::kWindowActivated, false, true, 1},
        Case{"ActivatedReleasedOnIt", Interruption::kWindowActivated, false, false, 0},
        Case{"MinimisedAndBackReleasedOverDobbellen", Interruption::kMinimised, false, true,
             kOnceOrNot},
        Case{"KeyboardGrabbedReleasedOverDobbellen", Interruption::kKeyboardGrabbed, false, true,
             1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kwibo::testing
