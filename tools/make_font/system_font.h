#pragma once

#include <string>
#include <vector>

#include "make_font/psf_font.h"

namespace kwibo::tools {

// The game's font file: a 9-byte header, then the 16-byte glyph of every code
// page 437 code 0 to 255, 4105 bytes in all.
struct SystemFont {
  std::string bytes;
  std::vector<unsigned> drawn_codes;  // the codes that got our own glyph
};

// Takes each code's glyph by its Unicode character from the first console font
// that has one, and our own drawing where none has. Throws std::runtime_error
// when a console font is not 8x16, when a code gets no glyph, or when a digit
// reaches the bottom row (the score boxes need that row clear).
SystemFont BuildSystemFont(const std::vector<PsfFont>& console_fonts);

}  // namespace kwibo::tools
