// The mouse and the window at odd moments, as a clumsy player or a busy
// desktop gives them: a release with no press before it, a press dragged out
// of the window and let go there, the window unmapped and mapped again (at a
// wait and in the middle of a throw), a resize and F11 in the middle of a
// throw, a press begun in a throw and let go after it, and the window
// minimised by a window manager and brought back, and a click where the
// end-of-game dialog's button will show made before the dialog waits.
// Each time the program shows what the in-memory program shows after the
// clicks that count, sounds each throw in full, and plays on.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "support/click_points.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"
#include "support/window/throw_sound.h"

namespace kwibo::testing {
namespace {

class OddInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session_.Start(KWIBO_BINARY));
    ASSERT_TRUE(session_.ShowsAsReplayed("the main menu"));
    ASSERT_TRUE(session_.Play("the game", click::kSpelen));
  }

  std::string Window() const { return std::to_string(session_.window()); }
  std::string X(Point at) const { return std::to_string(session_.WindowPointOf(at).x); }
  std::string Y(Point at) const { return std::to_string(session_.WindowPointOf(at).y); }

  // How many samples sound once the device has written half a second more.
  long SoundingAfterAWhile() { return session_.SoundingOnceWritten(kDiskAudioSampleRateHz / 2); }

  // Throws once more by a plain click and ends the program by its close
  // button: the play went on.
  void ThrowsOnceMoreAndCloses(int throws_before) {
    ASSERT_TRUE(session_.Play("a throw after it", click::kDobbellen));
    EXPECT_TRUE(SoundsAsThrows(SoundingAfterAWhile(), throws_before + 1));
    session_.x().RequestClose(session_.window());
    ExpectFarewell(session_.program());
  }

  KwiboSession session_;
};

TEST_F(OddInputTest, AReleaseWithNoPressBeforeItIsNoClick) {
  ASSERT_TRUE(session_.x().Xdotool({"mousemove", "--window", Window(), X(click::kDobbellen),
                                    Y(click::kDobbellen), "mouseup", "1"}));
  ASSERT_TRUE(session_.ShowsAsReplayedOnceInputIsTaken("the game, no throw"));
  EXPECT_EQ(SoundingAfterAWhile(), 0) << "the release threw the dice";
  ASSERT_NO_FATAL_FAILURE(ThrowsOnceMoreAndCloses(0));
}

TEST_F(OddInputTest, APressLetGoOutsideTheWindowIsNoClick) {
  // The window is 640x480 in the middle of the X screen (1024x768): its
  // bottom right corner, 1020,760, is off it, where the press held from
  // DOBBELLEN is let go.
  ASSERT_TRUE(session_.x().Xdotool({"mousemove", "--window", Window(), X(click::kDobbellen),
                                    Y(click::kDobbellen), "mousedown", "1", "mousemove", "1020",
                                    "760", "mouseup", "1"}));
  ASSERT_TRUE(session_.ShowsAsReplayedOnceInputIsTaken("the game, no throw"));
  EXPECT_EQ(SoundingAfterAWhile(), 0) << "the press let go outside threw the dice";
  ASSERT_NO_FATAL_FAILURE(ThrowsOnceMoreAndCloses(0));
}

TEST_F(OddInputTest, UnmappedAndMappedAgainTheWindowShowsItAllAndPlaysOn) {
  for (const bool mid_throw : {false, true}) {
    SCOPED_TRACE(mid_throw ? "in the middle of a throw" : "at a wait");
    if (mid_throw) {
      session_.Clicked(click::kDobbellen);
      ASSERT_TRUE(session_.Click(click::kDobbellen));
      ASSERT_TRUE(session_.WaitForSounding(1)) << "the throw did not sound";
    }
    // Unmapped for a while (not waiting for anything: whatever the program
    // makes of it meanwhile, it must show it all once mapped again).
    ASSERT_TRUE(session_.x().Xdotool(
        {"windowunmap", "--sync", Window(), "sleep", "0.3", "windowmap", "--sync", Window()}));
    ASSERT_TRUE(session_.ShowsAsReplayed("the window mapped again"));
  }
  EXPECT_TRUE(SoundsAsThrows(SoundingAfterAWhile(), 1));
  ASSERT_NO_FATAL_FAILURE(ThrowsOnceMoreAndCloses(1));
}

TEST_F(OddInputTest, AThrowResizedMidwayEndsInTheNewSize) {
  session_.Clicked(click::kDobbellen);
  ASSERT_TRUE(session_.Click(click::kDobbellen));
  ASSERT_TRUE(session_.Resize(800, 600));
  ASSERT_TRUE(session_.ShowsAsReplayed("the throw at 800x600"));
  EXPECT_TRUE(SoundsAsThrows(SoundingAfterAWhile(), 1));
  ASSERT_NO_FATAL_FAILURE(ThrowsOnceMoreAndCloses(1));
}

TEST_F(OddInputTest, APressBegunInAThrowAndLetGoAfterItIsAClick) {
  // DOBBELLEN clicked, then at once the first row pressed, held past the
  // throw (until its dice show) and let go: the row is scored with the
  // thrown dice.
  session_.Clicked(click::kDobbellen);
  ASSERT_TRUE(session_.x().Xdotool({"mousemove", "--window", Window(), X(click::kDobbellen),
                                    Y(click::kDobbellen), "click", "1", "mousemove", "--window",
                                    Window(), X(RowPoint(1)), Y(RowPoint(1)), "mousedown", "1"}));
  ASSERT_TRUE(session_.ShowsAsReplayed("the throw, the row pressed"));
  session_.Clicked(RowPoint(1));
  ASSERT_TRUE(session_.x().Xdotool({"mouseup", "1"}));
  ASSERT_TRUE(session_.ShowsAsReplayed("the first row scored"));
  ASSERT_NO_FATAL_FAILURE(ThrowsOnceMoreAndCloses(1));
}

TEST_F(OddInputTest, F11InTheMiddleOfAThrowEndsItInFullOverTheWholeScreen) {
  session_.Clicked(click::kDobbellen);
  // No window manager: the keys go to the window under the pointer.
  ASSERT_TRUE(session_.x().Xdotool({"mousemove", "--window", Window(), X(click::kDobbellen),
                                    Y(click::kDobbellen), "click", "1", "key", "F11"}));
  ASSERT_TRUE(session_.WaitForSize(1024, 768));
  ASSERT_TRUE(session_.ShowsAsReplayed("the throw over the whole screen"));
  EXPECT_TRUE(SoundsAsThrows(SoundingAfterAWhile(), 1));
  ASSERT_NO_FATAL_FAILURE(ThrowsOnceMoreAndCloses(1));
}

TEST_F(OddInputTest, AClickBeforeTheEndOfGameDialogWaitsIsNoChoice) {
  for (int row = 1; row <= 13; ++row) {
    ASSERT_TRUE(session_.Play("throw " + std::to_string(row), click::kDobbellen));
    if (row < 13) {
      ASSERT_TRUE(session_.Play("row " + std::to_string(row), RowPoint(row)));
    }
  }
  // The last row scored and JA clicked at once, all of it arrived before
  // the program reads any of it (stopped meanwhile): the JA click is there
  // before the dialog shows and is no choice.
  session_.program().Signal(SIGSTOP);
  const bool sent = session_.x().Xdotool({"mousemove", "--window", Window(), X(RowPoint(13)),
                                          Y(RowPoint(13)), "click", "1", "mousemove", "--window",
                                          Window(), X(click::kJa), Y(click::kJa), "click", "1"});
  session_.program().Signal(SIGCONT);
  ASSERT_TRUE(sent);
  session_.Clicked(RowPoint(13));
  ASSERT_TRUE(session_.ShowsAsReplayed("the end-of-game dialog"));
  // Nothing more comes: once the program has taken it all, the dialog
  // stays, and then answers a click.
  ASSERT_TRUE(session_.ShowsAsReplayedOnceInputIsTaken("the dialog still"));
  ASSERT_TRUE(session_.Play("a new game after JA", click::kJa));
  EXPECT_TRUE(SoundsAsThrows(SoundingAfterAWhile(), 13));
  ASSERT_NO_FATAL_FAILURE(ThrowsOnceMoreAndCloses(13));
}

// Minimised by the window manager (openbox) and brought back, at a wait and
// in the middle of a throw: the whole picture shows again, the throw sounds
// once and in full, and the play goes on.
TEST(MinimisedWindow, BroughtBackItShowsItAllAndPlaysOn) {
  KwiboSession session;
  SessionSetup setup;
  setup.window_manager = true;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, setup));
  const std::string window = std::to_string(session.window());
  // Minimised for a while (not waiting for anything: whatever the program
  // makes of it meanwhile, it must show it all once brought back).
  const std::vector<std::string> minimise_and_bring_back{
      "windowminimize", "--sync", window, "sleep", "0.3", "windowactivate", "--sync", window};
  ASSERT_TRUE(session.ShowsAsReplayed("the main menu"));
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  ASSERT_TRUE(session.x().Xdotool(minimise_and_bring_back));
  ASSERT_TRUE(session.ShowsAsReplayed("the game brought back"));

  session.Clicked(click::kDobbellen);
  ASSERT_TRUE(session.Click(click::kDobbellen));
  ASSERT_TRUE(session.WaitForSounding(1)) << "the throw did not sound";
  ASSERT_TRUE(session.x().Xdotool(minimise_and_bring_back));
  ASSERT_TRUE(session.ShowsAsReplayed("the throw brought back"));
  EXPECT_TRUE(SoundsAsThrows(session.SoundingOnceWritten(kDiskAudioSampleRateHz / 2), 1));
  ASSERT_TRUE(session.Play("the menu after STOPPEN", click::kStoppen));
  session.x().RequestClose(session.window());
  ExpectFarewell(session.program());
}

}  // namespace
}  // namespace kwibo::testing
