// LoadFont: the font file read into the glyph table.
#include "text/load_font.h"

#include "platform/util/binary_file.h"

namespace kwibo {
namespace {

// Glyph 0 is always taken; glyph g (g >= 1) once the file holds its first byte,
// that is while 16 * g + 10 <= length. Cut-short glyphs end in zero bytes, as
// the read gave them. Kept out of LoadFont, where the open file must be closed
// if a copy throws: in the browser's build every call made where something is
// left to clean up goes out and back through a JavaScript trampoline, and here
// nothing is, so the 256 copies are plain calls.
[[gnu::noinline]] void TakeGlyphs(const std::string& font, std::uint64_t length,
                                  GlyphTable& glyphs) {
  for (std::uint64_t g = 0; g < glyphs.size(); ++g) {
    if (g > 0 && kGlyphBytes * g + kFontHeaderBytes + 1 > length) break;
    glyphs[g].assign(font, kFontHeaderBytes + kGlyphBytes * g, kGlyphBytes);
  }
}

}  // namespace

std::uint64_t LoadFont(const std::string& file_name, GlyphTable& glyphs) {
  const BinaryFile file(file_name);
  const std::uint64_t length = file.length();
  // One read of all a font can hold (bytes past the file's end read as 0). The
  // header is read as the format has it, and never looked at.
  const std::string font = file.Read(0, kFontFileBytes);
  TakeGlyphs(font, length, glyphs);
  return length;
}

}  // namespace kwibo
