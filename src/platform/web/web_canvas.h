#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/screen.h"
#include "platform/util/geometry.h"

namespace kwibo {

// The screen on the page's canvas. The canvas keeps its 640x480 pixels and the
// page scales it; a present converts and sends only the part of the picture
// that changed since the one before.
class WebCanvas {
 public:
  WebCanvas();

  // Sends the changes the screen reports since the last present (the whole
  // picture after Invalidate); true when a picture went out.
  bool Present(const Screen& screen, const std::optional<Area>& changes);
  // The canvas holds nothing of ours (it was shown afresh): the next present
  // sends the whole picture.
  void Invalidate() { whole_ = true; }

 private:
  std::vector<std::uint32_t> rgba_;  // the picture the canvas holds, as RGBA pixels
  bool whole_ = true;
};

}  // namespace kwibo
