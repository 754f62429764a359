#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen.h"

namespace kwibo {

// The screen on the page's canvas. The canvas keeps its 640x480 pixels and the
// page scales it; a present converts and sends only the part of the picture
// that changed since the one before.
class WebCanvas {
 public:
  WebCanvas();

  // Sends what changed since the last present; true when a picture went out.
  bool Present(const Screen& screen);
  // The canvas holds nothing of ours (it was shown afresh): the next present
  // sends the whole picture.
  void Invalidate() { whole_ = true; }

 private:
  Screen::Pixels shown_{};           // the picture the canvas holds
  std::vector<std::uint32_t> rgba_;  // the same, as the canvas's RGBA pixels
  std::optional<std::uint64_t> shown_generation_;
  bool whole_ = true;
};

}  // namespace kwibo
