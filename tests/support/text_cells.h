#pragma once

#include "platform/util/geometry.h"
#include "text/draw_text.h"

namespace kwibo::testing {

// The character cells a text takes, by the way DrawText advances: from its pen
// position, each 8 x scale pixels wide and 16 x scale high below the pen's row.
inline Rect TextCells(const PlacedText& text) {
  const int count = static_cast<int>(text.text.size());
  const int advance = 8 * text.scale + text.spacing;
  return {text.at.x, text.at.y + 1, text.at.x + (count - 1) * advance + 8 * text.scale - 1,
          text.at.y + 16 * text.scale};
}

}  // namespace kwibo::testing
