// WebCanvas: the screen on the page's canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/screen.h"
#include "platform/util/geometry.h"
#include "platform/window/scaled_picture.h"
#include "platform/window/window_scale.h"

namespace kwibo {

// The screen on the page, as the desktop window shows it at the same size: the
// window's viewport rules and scaled picture, drawn at the device's own pixels
// onto a canvas that the browser shows one for one. The game's own 640x480
// pixels go to a canvas of their own beside it (what the loupe enlarges), as
// the screen's palette indices, which the page colours itself. A present
// converts and sends only what changed since the one before, unless the page's
// size changed.
class WebCanvas {
 public:
  WebCanvas();

  // Sends the changes the screen reports since the last present (the whole
  // picture after Invalidate or when the page's size changed); true when a
  // picture went out.
  bool Present(const Screen& screen, const std::optional<Rect>& changes);
  // The canvas holds nothing of ours (it was shown afresh): the next present
  // sends the whole picture.
  void Invalidate() { whole_ = true; }

 private:
  // The page's size in the device's own pixels.
  struct PageSize {
    int width;
    int height;
    friend bool operator==(const PageSize&, const PageSize&) = default;
  };

  // Lays the picture out anew when the page's size changed; true then.
  bool FollowPageSize();

  std::optional<PageSize> page_;
  std::optional<ScaledPicture> picture_;  // placed at the top-left of its own canvas
  std::vector<std::uint32_t> picture_rgba_;
  bool whole_ = true;
};

}  // namespace kwibo
