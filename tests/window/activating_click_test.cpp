// The click that gives the window the focus, under a window manager (openbox)
// with another program's window focused: it activates the game's window and
// acts on the game as any other click does, as the desktop's own programs
// take such a click.
#include <gtest/gtest.h>

#include "support/click_points.h"
#include "support/window/disk_audio.h"
#include "support/window/farewell.h"
#include "support/window/kwibo_session.h"
#include "support/window/other_window.h"
#include "support/window/throw_sound.h"

namespace kwibo::testing {
namespace {

TEST(ActivatingClick, ThrowsOnDobbellenAndScoresOnAFreeRow) {
  KwiboSession session;
  SessionSetup setup;
  setup.window_manager = true;
  ASSERT_TRUE(session.Start(KWIBO_BINARY, setup));
  ASSERT_TRUE(session.ShowsAsReplayed("the main menu"));
  ASSERT_TRUE(session.Play("the game", click::kSpelen));
  // At the top left of the 1024x768 screen, clear of the centred 640x480
  // game window.
  OtherWindow other(session.x(), 0, 0);

  ASSERT_TRUE(other.TakeFocus());
  ASSERT_TRUE(session.Play("a throw by the click that activates the window", click::kDobbellen));
  EXPECT_EQ(session.x().FocusedWindow(), session.window()) << "the click did not activate it";
  EXPECT_TRUE(SoundsAsThrows(session.SoundingOnceWritten(kDiskAudioSampleRateHz / 2), 1));

  ASSERT_TRUE(other.TakeFocus());
  ASSERT_TRUE(
      session.Play("the first row scored by the click that activates the window", RowPoint(1)));
  EXPECT_EQ(session.x().FocusedWindow(), session.window()) << "the click did not activate it";

  session.x().RequestClose(session.window());
  ExpectFarewell(session.program());
}

}  // namespace
}  // namespace kwibo::testing
