#include "make_font/drawn_glyphs.h"

#include <array>
#include <stdexcept>

namespace kwibo::tools {
namespace {

// A glyph as it looks: 16 rows of 8 pixels, '#' ink and '.' background.
struct Drawing {
  unsigned code;
  std::array<const char*, 16> rows;
};

// The console fonts have no glyph for these codes. The pointers 0x10 and 0x11
// end the help pages' navigation bar.
// clang-format off
constexpr Drawing kDrawings[] = {
    {0x00,  // U+0000, shows nothing
     {
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
         "........",
     }},
    {0x10,  // U+25BA black right-pointing pointer
     {
         "........",
         "#.......",
         "##......",
         "###.....",
         "####....",
         "#####...",
         "######..",
         "#######.",
         "######..",
         "#####...",
         "####....",
         "###.....",
         "##......",
         "#.......",
         "........",
         "........",
     }},
    {0x11,  // U+25C4 black left-pointing pointer
     {
         "........",
         "......#.",
         ".....##.",
         "....###.",
         "...####.",
         "..#####.",
         ".######.",
         "#######.",
         ".######.",
         "..#####.",
         "...####.",
         "....###.",
         ".....##.",
         "......#.",
         "........",
         "........",
     }},
};
// clang-format on

std::string Encode(const Drawing& drawing) {
  std::string glyph;
  for (const char* row : drawing.rows) {
    unsigned byte = 0;
    for (int column = 0; column < 8; ++column) {
      if (row[column] != '#' && row[column] != '.') {
        throw std::logic_error("a drawn glyph row holds something other than '#' and '.'");
      }
      byte = byte << 1 | (row[column] == '#' ? 1U : 0U);
    }
    glyph += static_cast<char>(byte);
  }
  return glyph;
}

}  // namespace

std::optional<std::string> DrawnGlyph(unsigned code) {
  for (const Drawing& drawing : kDrawings) {
    if (drawing.code == code) return Encode(drawing);
  }
  return std::nullopt;
}

}  // namespace kwibo::tools
