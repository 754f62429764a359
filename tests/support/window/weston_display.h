#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/window/child_process.h"
#include "support/window/x_window.h"
#include "support/window/xvfb_display.h"

namespace kwibo::testing {

// A Wayland compositor of the test's own, as a desktop session has one: weston
// on its X11 backend, its output (or two) a window of a private Xvfb, at a
// whole-number output scale, with a plain background and no panel, so that
// whatever is not the background is a client's window. Its runtime folder
// (XDG_RUNTIME_DIR, where the socket lives) is a private temporary folder,
// removed with it. The constructor returns once the output shows its
// background, and throws when weston does not start.
class WestonDisplay {
 public:
  static constexpr Rgb kBackground{0x20, 0x40, 0x60};

  // An output of width x height in the desktop's units (logical pixels),
  // shown in width*scale x height*scale pixels of its own. With
  // `first_output` (width, height), another output comes before it, at its
  // left: display 0 to a program, while the helpers below all work on the
  // output of width x height, where the pointer is and windows open.
  WestonDisplay(int width, int height, int scale,
                std::optional<std::pair<int, int>> first_output = std::nullopt);
  ~WestonDisplay();
  WestonDisplay(const WestonDisplay&) = delete;
  WestonDisplay& operator=(const WestonDisplay&) = delete;

  int scale() const { return scale_; }
  // How far, in output pixels, the parked pointer's arrow reaches into the
  // output up and to the left of its parking place.
  int PointerReach() const { return 8 * scale_; }
  // Where the pointer is parked, in output pixels.
  std::pair<int, int> ParkedAt() const { return {width_ * scale_ - 1, height_ * scale_ - 1}; }
  // What a program needs in its environment to open its window here, with
  // SDL's Wayland driver.
  std::vector<std::string> Environment() const;
  // The Xvfb the output shows in; input sent to the output window reaches
  // weston as a desktop's input reaches it.
  XConnection& x() { return *x_; }
  XWindowId output() const { return output_; }
  // The output in its own pixels, the pointer drawn in.
  RgbImage Screenshot() { return x_->Screenshot(output_); }
  // Where a client's window shows on the output, in its pixels: what is not
  // the background, the parked pointer's arrow aside; none while no window
  // shows. In a screenshot of the output, or in a new one.
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
  };
  std::optional<Place> WindowPlaceIn(const RgbImage& output) const;
  std::optional<Place> WindowPlace() { return WindowPlaceIn(Screenshot()); }
  // Parks the pointer on the output's bottom-right pixel, which a window the
  // shell places never covers. Its arrow, which weston draws into the
  // output, still reaches a few pixels up and to the left: PointerReach.
  // weston moves its pointer by the X pointer's motions, so the two part
  // where a client locked weston's pointer; the way there goes out of the
  // output and back in, where weston takes the X pointer's place again.
  bool ParkPointer();
  // Clicks the left button over the output pixel, and parks the pointer.
  bool Click(int x, int y);
  // What weston said, for a failure's message.
  std::string log() const { return weston_->standard_error(); }
  // Kills weston (SIGKILL), as a crash ends it, and returns once it has
  // ended; its Xvfb stays.
  void Kill();

 private:
  // A private temporary folder, removed at the end.
  struct RuntimeFolder {
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    std::filesystem::path path;
  };

  int width_;
  int height_;
  int scale_;
  RuntimeFolder runtime_folder_;
  std::string socket_;
  std::unique_ptr<XvfbDisplay> server_;
  std::unique_ptr<XConnection> x_;
  std::unique_ptr<ChildProcess> weston_;
  XWindowId output_ = 0;
};

}  // namespace kwibo::testing
