#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/screen.h"
#include "platform/window/window_scale.h"
#include "platform/window/window_settings.h"
#include "support/click_points.h"
#include "support/window/child_process.h"
#include "support/window/disk_audio.h"
#include "support/window/managed_display.h"
#include "support/window/weston_display.h"
#include "support/window/window_picture.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"

namespace kwibo::testing {

// The X server and the program a session starts.
struct SessionSetup {
  std::string screen = "1024x768x24";        // Xvfb's -screen 0
  std::vector<std::string> arguments;        // after the binary
  ScalingMode scaling = ScalingMode::kAuto;  // the one the program uses
  ChannelBits bits;                          // what the screen's depth keeps of a colour
  StandardStreams streams;                   // the program's standard streams
  // Above 0: the window opens under Wayland instead (weston at this output
  // scale, its output `wayland_output` large in the desktop's units, SDL's
  // Wayland driver). 641x481 takes a 640x480 window placed at its top left.
  int wayland_scale = 0;
  std::string wayland_output = "641x481";
  std::vector<std::string> environment;  // more NAME=VALUE entries for the program
  bool job_of_its_own = false;           // a process group of its own (ChildProcess)
  // On the X server: openbox manages the windows, as a desktop does (focus,
  // frames, activation).
  bool window_manager = false;
};

// The real kwibo program in a real window, played click by click and held
// against the in-memory program after the same clicks: an X server of its own
// (Xvfb at 1024x768, where the window opens at scale 1, pixel for pixel the
// screen), SDL's x11 video driver, and the sound played into a disk audio file.
//
// The dice come from the time of day, read once at start-up as the seed. The
// session replays every second the clock allows and keeps the seeds whose
// screens the window shows.
class KwiboSession {
 public:
  static constexpr std::chrono::seconds kTimeout{30};

  // The session's first assertion: the program (the binary at this path,
  // started in the current folder, as the setup says) started and its window
  // shows.
  ::testing::AssertionResult Start(const std::string& binary, const SessionSetup& setup = {});
  ~KwiboSession();

  // Resizes the window as a window manager would and waits until its picture
  // has the new size; later clicks land in the picture as it then lies.
  ::testing::AssertionResult Resize(int width, int height);
  // Waits until the window's picture has the size (after the program changed
  // it, as F11 does); later clicks land in the picture as it then lies.
  ::testing::AssertionResult WaitForSize(int width, int height);
  // Where the centre of a screen pixel lies in the window as it now is.
  Point WindowPointOf(Point at) const { return OutputCentreOf(viewport_, at.x, at.y); }
  const Rect& viewport() const { return viewport_; }

  // Moves the pointer over the screen point and clicks, as a person does.
  ::testing::AssertionResult Click(Point at);
  // Presses the keys, as xdotool names them ("Tab", "shift+Tab", "Return"),
  // one after another into the window, which the window manager gives the
  // focus first (SessionSetup::window_manager; X11 only).
  ::testing::AssertionResult Type(const std::vector<std::string>& keys);
  // Counts a click the test made itself (moving the pointer its own way) at
  // the screen point.
  void Clicked(Point at) { clicks_.push_back(at); }
  // The test turned the program's sound on or off (the M key) after the
  // clicks so far: the beeps it makes while off are not heard. Started with
  // --mute, the sound is off.
  void SoundTurned(bool on);
  // Clicks, then waits as ShowsAsReplayed.
  ::testing::AssertionResult Play(const std::string& what, Point at);
  // Waits until the window shows exactly the screen, and the speaker has
  // beeped as often as, the in-memory program after the clicks so far, for
  // one of the seeds still possible; drops the seeds that do not agree. A
  // step the window does not show in time fails; its last screenshot and the
  // screen expected are saved for a person to look at. With `arrow`, the
  // program's own arrow shows too, its tip on that screen pixel; with
  // `key_outline`, the outline of the target the keys are on around that area
  // (at scale 1).
  ::testing::AssertionResult ShowsAsReplayed(const std::string& what,
                                             std::optional<Point> arrow = std::nullopt,
                                             std::optional<Rect> key_outline = std::nullopt);
  // Waits until the program has taken all the input sent to it so far, then
  // as ShowsAsReplayed: the window is made two pixels taller and given its
  // size back (on X), and must show the screen at each size. The program
  // takes a resize after the input that came before it, and draws the
  // picture for the new size only then, so a click sent before shows what
  // it did, or that it did nothing.
  ::testing::AssertionResult ShowsAsReplayedOnceInputIsTaken(const std::string& what);
  // The same where a click at `at`, made last, may or may not have counted
  // (as a desktop keeps its press or drops it): the window may show either,
  // and the click counts where it did; `counted` says which.
  ::testing::AssertionResult ShowsAsReplayedOnceInputIsTaken(const std::string& what, Point at,
                                                             bool& counted);

  // Waits until `differs` finds nothing wrong with a screenshot (it says what
  // is wrong, or nothing); shot() is then that screenshot.
  ::testing::AssertionResult WaitForPicture(
      const std::string& what, const std::function<std::string(const RgbImage&)>& differs);

  // Waits until at least this many samples of the sound file are not silence:
  // the device writes them at its own pace, behind the program's clock on a
  // loaded machine.
  ::testing::AssertionResult WaitForSounding(long samples);
  // How many samples sound once the device has written this many more, silent
  // or not (or after the session's deadline).
  long SoundingOnceWritten(std::size_t more);

  // The screenshot ShowsAsReplayed or WaitForPicture last accepted.
  const RgbImage& shot() const { return shot_; }
  const std::vector<std::uint32_t>& seeds() const { return seeds_; }
  DiskAudioFile& audio() { return audio_; }
  ChildProcess& program() { return *kwibo_; }
  // The X display and window that show the program's window: under Wayland,
  // the Xvfb and the output's window that weston shows in.
  XConnection& x() { return weston_ ? weston_->x() : *x_; }
  XWindowId window() const { return weston_ ? weston_->output() : window_; }
  // Under Wayland, the compositor.
  WestonDisplay* weston() { return weston_.get(); }
  // Kills the display server the window is on, as a crash ends it: the X
  // server (after the test's own connections to it are closed), or under
  // Wayland the compositor.
  void KillDisplayServer();

 private:
  ::testing::AssertionResult OnceInputIsTaken(const std::string& what, std::optional<Point> maybe,
                                              bool* counted);
  // ShowsAsReplayed, where a click at `maybe` may or may not have counted;
  // `counted`, where given, takes which, and the click is counted then.
  ::testing::AssertionResult Replayed(const std::string& what, std::optional<Point> arrow,
                                      std::optional<Rect> key_outline, std::optional<Point> maybe,
                                      bool* counted);
  ::testing::AssertionResult WaitForBeeps(int count);
  int BeepsHeard();
  // Under Wayland: waits until a window shows on the output.
  bool WaitForWaylandWindow();
  // The window's picture: under Wayland, where it shows on the output, which
  // place_ then holds.
  RgbImage WindowShot();

  DiskAudioFile audio_;
  std::unique_ptr<XvfbDisplay> display_;
  std::unique_ptr<XConnection> x_;
  std::unique_ptr<ManagedDisplay> window_manager_;
  std::unique_ptr<WestonDisplay> weston_;
  WestonDisplay::Place place_;
  std::unique_ptr<ChildProcess> kwibo_;
  XWindowId window_ = 0;
  SessionSetup setup_;
  Rect viewport_;
  std::vector<std::uint32_t> seeds_;
  std::vector<Point> clicks_;
  // While the sound is off, how many beeps the clicks had made when it went
  // off; and how many beeps earlier times off kept unheard.
  std::optional<int> muted_since_beep_;
  int unheard_beeps_ = 0;
  RgbImage shot_;
};

}  // namespace kwibo::testing
