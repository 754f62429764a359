/*
 * Runs the program in a real window, under Xvfb or Weston, and judges its picture and beeps
 * against replays of the same clicks. Start takes as possible seeds every second the program may
 * have read from the clock, and each picture that matches afterwards keeps just the seeds whose
 * replay agrees. The replays are built from clicks_, so a click has to be in that list before a
 * picture is compared. Each shot under Weston renews place_, and a matching picture or size renews
 * viewport_; Click needs both to hit the right pixel. SoundTurned must be told when the sound goes
 * off or on, or the number of beeps expected in the audio file is wrong.
 */
#include "support/window/kwibo_session.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/util/time_of_day.h"
#include "platform/window/arrow_cursor.h"
#include "support/replayed_run.h"
#include "support/tone_measurement.h"
#include "support/vga_colours.h"
#include "support/window/window_picture.h"

namespace kwibo::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr auto kPollInterval = 20ms;

// Every whole second from `from` to `to`, across midnight if need be.
std::vector<std::uint32_t> SecondsBetween(double from, double to) {
  const int first = static_cast<int>(std::floor(from));
  // From 86399.4 to 0.2, first is 86399 and span is (0 - 86399 + 86400) % 86400 = 1, which gives
  // the seconds 86399 and 0. Two times within one second give span 0 and one entry, so the list is
  // never empty.
  const int span = (static_cast<int>(std::floor(to)) - first + kSecondsPerDay) % kSecondsPerDay;
  std::vector<std::uint32_t> seconds;
  for (int step = 0; step <= span; ++step) {
    seconds.push_back(static_cast<std::uint32_t>((first + step) % kSecondsPerDay));
  }
  return seconds;
}

RgbImage PictureOf(const Screen& screen) {
  RgbImage picture{Screen::kWidth, Screen::kHeight, {}};
  for (const Colour colour : screen.pixels()) picture.pixels.push_back(kVgaColours[colour]);
  return picture;
}

// The arrow as a DOS mouse driver draws it, one pixel of it to a pixel of the
// screen, its tip on the pixel.
void DrawArrow(Screen& screen, Point tip) {
  // The top left cell of kArrowRows falls on the tip. Cells with a dot leave the screen as it was.
  for (int y = 0; y < kArrowHeight; ++y) {
    for (int x = 0; x < kArrowWidth; ++x) {
      const char pixel = kArrowRows[y][x];
      if (pixel != '.')
        screen.Pixel(tip.x + x, tip.y + y, pixel == 'B' ? vga::kBlack : vga::kWhite);
    }
  }
}

// The outline of the target the keys are on, as the window draws it at scale
// 1: from the outside in, a black ring, two yellow, a black one.
void DrawKeyOutline(Screen& screen, const Rect& target) {
  const Colour rings[] = {vga::kBlack, vga::kYellow, vga::kYellow, vga::kBlack};
  // At out = 4 the index is 0, the black outer ring; 3 and 2 give yellow and 1 the black inner
  // one. For a target from x 10 to 20 the outer box runs from 6 to 24 and the inner from 9 to 21.
  for (int out = 4; out >= 1; --out) {
    screen.Box(target.x1 - out, target.y1 - out, target.x2 + out, target.y2 + out, rings[4 - out]);
  }
}

std::string Saved(const RgbImage& picture, const std::string& tag) {
  // The process id keeps tests that run side by side apart. Within one process a later picture
  // with the same tag replaces the earlier one.
  const std::string path = "/tmp/kwibo-" + tag + "-" + std::to_string(::getpid()) + ".ppm";
  WritePpm(picture, path);
  return path;
}

}  // namespace

::testing::AssertionResult KwiboSession::Start(const std::string& binary,
                                               const SessionSetup& setup) {
  setup_ = setup;
  for (const std::string& argument : setup.arguments) {
    // A program started mute has been silent since beep 0, so all its beeps are left out of the
    // expected count until SoundTurned(true).
    if (argument == "--mute") muted_since_beep_ = 0;
  }
  std::vector<std::string> environment = audio_.Environment();
  if (setup.wayland_scale > 0) {
    int width = 0, height = 0;
    // "1280x720" gives 1280 and 720; a part that cannot be read stays 0.
    std::sscanf(setup.wayland_output.c_str(), "%dx%d", &width, &height);
    weston_ = std::make_unique<WestonDisplay>(width, height, setup.wayland_scale);
    // The pointer is parked before the program starts, and Replayed leaves the square its arrow
    // covers at that place out of the comparison.
    if (!weston_->ParkPointer()) return ::testing::AssertionFailure() << "xdotool failed";
    const std::vector<std::string> wayland = weston_->Environment();
    environment.insert(environment.end(), wayland.begin(), wayland.end());
  } else {
    display_ = std::make_unique<XvfbDisplay>(setup.screen);
    x_ = std::make_unique<XConnection>(display_->name());
    if (setup.window_manager) window_manager_ = ManagedDisplay::Managing(display_->name());
    environment.push_back("DISPLAY=" + display_->name());
    environment.push_back("SDL_VIDEODRIVER=x11");
  }
  environment.insert(environment.end(), setup.environment.begin(), setup.environment.end());
  // The program reads the clock before it opens its window.
  const double before_start = LocalSecondsSinceMidnight();
  std::vector<std::string> command{binary};
  command.insert(command.end(), setup.arguments.begin(), setup.arguments.end());
  kwibo_ =
      std::make_unique<ChildProcess>(command, environment, -1, setup.streams, setup.job_of_its_own);
  // Under X the window's id is stored as well, and 0 means that it did not appear in time.
  const bool shows =
      weston_ ? WaitForWaylandWindow() : (window_ = x_->WaitForWindow("KWIBO", kTimeout)) != 0;
  // Taken after the wait, so the two times enclose the moment the program read its clock. Started
  // at 36000.9 with the window there at 36002.1, the seeds are 36000, 36001 and 36002.
  seeds_ = SecondsBetween(before_start, LocalSecondsSinceMidnight());
  if (!shows) {
    return ::testing::AssertionFailure() << "no KWIBO window; stderr: " << kwibo_->standard_error();
  }
  // Sets up the mapping for clicks made before any picture has been compared; under Weston this
  // shot also fills place_.
  const RgbImage first = WindowShot();
  viewport_ = ViewportFor(setup_.scaling, first.width, first.height);
  return ::testing::AssertionSuccess();
}

bool KwiboSession::WaitForWaylandWindow() {
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  while (WindowShot().pixels.empty()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

RgbImage KwiboSession::WindowShot() {
  if (!weston_) return x_->Screenshot(window_);
  // The place comes from the same screenshot as the picture: a window the
  // compositor has just configured anew shows at its new place at once.
  const RgbImage output = weston_->Screenshot();
  const std::optional<WestonDisplay::Place> place = weston_->WindowPlaceIn(output);
  // Without a window in the screenshot the result has no pixels, which WaitForWaylandWindow takes
  // as "not yet", and place_ keeps its last value.
  if (!place) return {};
  place_ = *place;
  RgbImage shot{place_.width, place_.height, {}};
  shot.pixels.reserve(static_cast<std::size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x)
      shot.pixels.push_back(output.At(place_.x + x, place_.y + y));
  }
  return shot;
}

KwiboSession::~KwiboSession() {
  // The program goes first, while its display still runs. The connection x_ must go before
  // display_, since Xlib would end the test's own process when the server vanished under it.
  kwibo_.reset();
  weston_.reset();
  window_manager_.reset();
  x_.reset();
  display_.reset();
}

void KwiboSession::KillDisplayServer() {
  if (weston_) {
    weston_->Kill();
    return;
  }
  // Xlib ends a process whose connection broke, the test's own too.
  window_manager_.reset();
  x_.reset();
  // The program itself is left running. Under X, x_ is null from here on, so no picture, click or
  // resize may be asked of the session any more.
  display_->Kill();
}

void KwiboSession::SoundTurned(bool on) {
  // Beeps are counted by replaying clicks_, so the click that switched the sound must already be
  // in the list.
  const int beeps = ReplayedRun(clicks_, seeds_.empty() ? 0 : seeds_.front())->machine.beeps();
  // Switched off at beep 3 and on again at beep 5, two beeps are added to the unheard ones. Being
  // told "on" twice adds nothing, and a second "off" keeps the first mark.
  if (on && muted_since_beep_) unheard_beeps_ += beeps - *muted_since_beep_;
  if (on) muted_since_beep_.reset();
  if (!on && !muted_since_beep_) muted_since_beep_ = beeps;
}

::testing::AssertionResult KwiboSession::Resize(int width, int height) {
  if (weston_) return ::testing::AssertionFailure() << "a Wayland window is resized by its user";
  if (!x_->Resize(window_, width, height)) {
    return ::testing::AssertionFailure() << "xdotool could not resize the window";
  }
  // Success means that a shot has the new size, and by then viewport_ is renewed for the next
  // click.
  return WaitForSize(width, height);
}

::testing::AssertionResult KwiboSession::WaitForSize(int width, int height) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  do {
    const RgbImage shot = WindowShot();
    if (shot.width == width && shot.height == height) {
      viewport_ = ViewportFor(setup_.scaling, width, height);
      return ::testing::AssertionSuccess();
    }
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return ::testing::AssertionFailure()
         << "the window never took the size " << width << "x" << height;
}

::testing::AssertionResult KwiboSession::Click(Point at) {
  const Point in_window = WindowPointOf(at);
  // Weston is clicked in coordinates of the whole output: with the window at 100,50 a point 20,30
  // inside it becomes 120,80. X takes the point relative to the window.
  if (weston_ && weston_->Click(place_.x + in_window.x, place_.y + in_window.y)) {
    return ::testing::AssertionSuccess();
  }
  if (weston_) return ::testing::AssertionFailure() << "xdotool could not click";
  if (x_->Click(window_, in_window.x, in_window.y)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "xdotool could not click at " << at.x << "," << at.y;
}

::testing::AssertionResult KwiboSession::Type(const std::vector<std::string>& keys) {
  // For X alone, as display_ is null under Weston. Activating a window takes a window manager, and
  // --sync holds the keys back until the window is active, since xdotool sends them to whatever
  // has the focus.
  std::vector<std::string> command{"xdotool", "windowactivate", "--sync", std::to_string(window_),
                                   "key",     "--delay",        "20"};
  command.insert(command.end(), keys.begin(), keys.end());
  const CommandResult result = RunCommand(command, {"DISPLAY=" + display_->name()});
  // A command killed at its timeout has no status, which is unequal to 0 and so counts as a
  // failure too.
  if (result.status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "xdotool could not type: " << result.error;
}

::testing::AssertionResult KwiboSession::Play(const std::string& what, Point at) {
  // Listed before it is sent, because ShowsAsReplayed replays the whole list, this click included.
  clicks_.push_back(at);
  const ::testing::AssertionResult clicked = Click(at);
  if (!clicked) return clicked;
  return ShowsAsReplayed(what);
}

::testing::AssertionResult KwiboSession::ShowsAsReplayed(const std::string& what,
                                                         std::optional<Point> arrow,
                                                         std::optional<Rect> key_outline) {
  return Replayed(what, arrow, key_outline, std::nullopt, nullptr);
}

::testing::AssertionResult KwiboSession::ShowsAsReplayedOnceInputIsTaken(const std::string& what) {
  return OnceInputIsTaken(what, std::nullopt, nullptr);
}

::testing::AssertionResult KwiboSession::ShowsAsReplayedOnceInputIsTaken(const std::string& what,
                                                                         Point maybe,
                                                                         bool& counted) {
  return OnceInputIsTaken(what, maybe, &counted);
}

::testing::AssertionResult KwiboSession::OnceInputIsTaken(const std::string& what,
                                                          std::optional<Point> maybe,
                                                          bool* counted) {
  if (weston_) return ::testing::AssertionFailure() << "a Wayland window is resized by its user";
  // The size of the last shot, to which the second resize returns: 640x400 goes to 640x402 and
  // back to 640x400.
  const int width = shot_.width, height = shot_.height;
  if (width == 0) return ::testing::AssertionFailure() << "no picture was seen before " << what;
  // Two pixels taller, the picture moves down by one whatever the scaling,
  // so the window shows it there only once the program has drawn it anew.
  for (const int taller : {2, 0}) {
    const ::testing::AssertionResult resized = Resize(width, height + taller);
    if (!resized) return resized;
    const std::string at_size =
        what + " at " + std::to_string(width) + "x" + std::to_string(height + taller);
    // Which way a click went is decided at the second size: mid-throw, a
    // throw it began looks like none while every die drawn so far happens
    // to show as before, which one resize later takes all five dice alike.
    const ::testing::AssertionResult shown = taller > 0 ? Replayed(at_size, {}, {}, maybe, nullptr)
                                                        : Replayed(at_size, {}, {}, maybe, counted);
    // The first pass gets no place to report to, so it leaves clicks_ alone, though it already
    // narrows seeds_. The second pass fills counted and, if the click went in, adds it to clicks_.
    if (!shown) return shown;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult KwiboSession::Replayed(const std::string& what,
                                                  std::optional<Point> arrow,
                                                  std::optional<Rect> key_outline,
                                                  std::optional<Point> maybe, bool* counted) {
  // Seeds are dropped only after a match, so a session that has started keeps at least one.
  if (seeds_.empty()) return ::testing::AssertionFailure() << "no seed is left at " << what;
  // The screens of every seed still possible: without the click that may
  // have counted, then, where there is one, with it.
  std::vector<std::vector<Point>> clickings{clicks_};
  if (maybe) {
    clickings.push_back(clicks_);
    clickings.back().push_back(*maybe);
  }
  std::vector<std::unique_ptr<ScriptedRun>> runs;
  std::vector<Screen> screens;
  for (const std::vector<Point>& clicks : clickings) {
    // The order of the runs carries meaning below: with three seeds, runs 0 to 2 are without the
    // doubtful click and 3 to 5 with it, so run 4 is seed 4 % 3 = 1 with the click.
    for (const std::uint32_t seed : seeds_) {
      runs.push_back(ReplayedRun(clicks, seed));
      screens.push_back(runs.back()->machine.screen());
      // Arrow and outline go on the copy in screens; the replayed machine keeps its own screen
      // clean.
      if (arrow) DrawArrow(screens.back(), *arrow);
      if (key_outline) DrawKeyOutline(screens.back(), *key_outline);
    }
  }
  if (runs.front()->status) {
    return ::testing::AssertionFailure() << "the in-memory program ended before " << what;
  }
  // The beeps made while the sound was off are not heard.
  const int beeps = runs.front()->machine.beeps();
  // With 7 beeps made, 2 unheard from an earlier silence and the sound off since beep 6, the file
  // should hold 7 - 2 - 1 = 4. The count comes from the first run, which is without the doubtful
  // click.
  const ::testing::AssertionResult beeped =
      WaitForBeeps(beeps - unheard_beeps_ - (muted_since_beep_ ? beeps - *muted_since_beep_ : 0));
  if (!beeped) return ::testing::AssertionFailure() << beeped.message() << " at " << what;

  // These three are rewritten for each shot, so after the wait they describe the last one, which
  // is the matching one on success.
  std::vector<std::uint32_t> agreeing;
  bool with_click = false;
  std::size_t closest = 0;
  const ::testing::AssertionResult shown = WaitForPicture(what, [&](const RgbImage& shot) {
    // Under Wayland, the parked pointer's arrow in the shot, where it
    // reaches into the window.
    std::optional<Rect> unseen;
    if (weston_) {
      const int reach = weston_->PointerReach();
      const auto [parked_x, parked_y] = weston_->ParkedAt();
      // The square covers reach pixels left of and above the parked place, and that place itself,
      // in window coordinates. Parked at 500,300 with reach 24 and the window at 480,290, it
      // starts at -4,-14 and is 25 pixels wide and high.
      unseen = Rect::Sized(parked_x - reach - place_.x, parked_y - reach - place_.y, reach + 1,
                           reach + 1);
    }
    agreeing.clear();
    PictureDifference least;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const PictureDifference difference =
          CompareWithScreen(shot, screens[i], setup_.scaling, setup_.bits, unseen);
      // The first run that matches decides whether the click counted, and runs of the other kind
      // are then passed over. Those without the click come first, so a picture that fits both ways
      // is taken as without it: if runs 1 and 4 of six match, only seed 1 is kept.
      if (difference.count == 0 && (agreeing.empty() || with_click == (i >= seeds_.size()))) {
        with_click = i >= seeds_.size();
        agreeing.push_back(seeds_[i % seeds_.size()]);
      }
      // Remembers the nearest miss, for the message and for the expected picture saved on failure.
      if (i == 0 || difference.count < least.count) {
        least = difference;
        closest = i;
      }
    }
    if (!agreeing.empty()) return std::string();
    return std::to_string(least.count) + " pixels differ, first " + least.first;
  });
  if (!shown) {
    return ::testing::AssertionFailure()
           << shown.message() << "; expected in " << Saved(PictureOf(screens[closest]), "expected");
  }
  // A seed whose replay differed is out for good, so later pictures are compared with fewer runs
  // and less can pass by chance.
  seeds_ = agreeing;
  if (counted != nullptr) {
    *counted = with_click;
    if (with_click) clicks_.push_back(*maybe);
  }
  return shown;
}

::testing::AssertionResult KwiboSession::WaitForPicture(
    const std::string& what, const std::function<std::string(const RgbImage&)>& differs) {
  std::string difference;
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  do {
    // Kept in the session: OnceInputIsTaken reads its size from here, and a failure saves it to a
    // file. At least one shot is taken and judged, however short the time.
    shot_ = WindowShot();
    difference = differs(shot_);
    if (difference.empty()) {
      // Clicks land in the picture as the window last showed it.
      viewport_ = ViewportFor(setup_.scaling, shot_.width, shot_.height);
      return ::testing::AssertionSuccess();
    }
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return ::testing::AssertionFailure() << "the window does not show " << what << ": " << difference
                                       << "; screenshot in " << Saved(shot_, "shot");
}

int KwiboSession::BeepsHeard() {
  const std::vector<std::int16_t>& samples = audio_.Samples();
  int beeps = 0;
  // Each unbroken stretch of sound is one candidate, and only those whose mean frequency reaches
  // the limit count, so lower sounds are left out. The count covers all the sound since the
  // program started.
  for (const SoundRun& run : NonSilentRuns(samples)) {
    const std::span<const std::int16_t> sound(samples.data() + run.start, run.length);
    beeps += MeanFrequencyHz(sound, kDiskAudioSampleRateHz) >= kBeepAtLeastHz;
  }
  return beeps;
}

::testing::AssertionResult KwiboSession::WaitForBeeps(int count) {
  int heard = 0;
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  do {
    heard = BeepsHeard();
    // The number must be exact. Fewer beeps may still grow while the device plays, but a surplus
    // cannot shrink, so it waits out the timeout and fails. A beep that comes after success shows
    // up in the next call's total.
    if (heard == count) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return ::testing::AssertionFailure() << heard << " beeps in the audio file, expected " << count;
}

::testing::AssertionResult KwiboSession::WaitForSounding(long samples) {
  long sounding = 0;
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  do {
    sounding = audio_.SoundingSamples();
    // Here reaching the number is enough, counted from the start of the program and not from this
    // call.
    if (sounding >= samples) return ::testing::AssertionSuccess();
    std::this_thread::sleep_for(kPollInterval);
  } while (std::chrono::steady_clock::now() < deadline);
  return ::testing::AssertionFailure() << sounding << " of " << samples << " samples sounded";
}

long KwiboSession::SoundingOnceWritten(std::size_t more) {
  // Silence counts as written too, so this measures time on the device: with 96000 samples there
  // and 48000 more asked for, it waits for 144000, one second of sound later. A caller can compare
  // the result with an earlier count to see whether anything sounded meanwhile. After the timeout
  // it returns the count so far, with no sign that the wait was cut short.
  const std::size_t until = audio_.Samples().size() + more;
  for (const auto deadline = std::chrono::steady_clock::now() + kTimeout;
       audio_.Samples().size() < until && std::chrono::steady_clock::now() < deadline;
       std::this_thread::sleep_for(kPollInterval)) {
  }
  return audio_.SoundingSamples();
}

}  // namespace kwibo::testing
