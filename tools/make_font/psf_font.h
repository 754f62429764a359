#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kwibo::tools {

// A version 1 PC Screen Font, the format of the Linux console fonts: a 4-byte
// header, 256 or 512 glyphs of one byte per row, and a table that names the
// Unicode characters each glyph shows.
struct PsfFont {
  int rows = 0;
  std::vector<std::string> glyphs;
  std::map<char32_t, std::size_t> glyph_of_character;

  // The glyph that shows the character, or null when the font has none.
  const std::string* Find(char32_t character) const;
};

// Throws std::runtime_error when the bytes are not a PSF1 font with a Unicode table.
PsfFont ReadPsfFont(const std::string& bytes);

}  // namespace kwibo::tools
