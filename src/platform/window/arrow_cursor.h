// The DOS mouse driver's arrow pointer, as a bitmap and as a picture.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kwibo {

// The mouse pointer as a DOS mouse driver draws it in graphics mode: a white
// arrow with a black border, its hot spot at the tip (the top-left pixel).
// One row per line: 'B' black border, 'W' white, '.' clear.
inline constexpr std::string_view kArrowRows[] = {
    "B...........", "BB..........", "BWB.........", "BWWB........", "BWWWB.......", "BWWWWB......",
    "BWWWWWB.....", "BWWWWWWB....", "BWWWWWWWB...", "BWWWWWBBBB..", "BWWBWWB.....", "BWB.BWWB....",
    "BB..BWWB....", "B....BWWB...", ".....BWWB...", "......BB....",
};
inline constexpr int kArrowWidth = 12;
inline constexpr int kArrowHeight = 16;

// The arrow enlarged by a whole-number scale, as 32-bit ARGB pixels (clear
// pixels fully transparent), row after row.
struct CursorImage {
  int width;
  int height;
  std::vector<std::uint32_t> argb;
};

CursorImage ArrowCursorImage(int scale);

}  // namespace kwibo
