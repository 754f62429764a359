#include "text/load_font.h"

#include "platform/util/binary_file.h"

namespace kwibo {

std::uint64_t LoadFont(const std::string& file_name, GlyphTable& glyphs) {
  const BinaryFile file(file_name);
  const std::uint64_t length = file.length();
  // The header is read as the format has it, and never looked at.
  (void)file.Read(0, kFontHeaderBytes);
  // Glyph 0 is always read; glyph g (g >= 1) once the file holds its first byte,
  // that is while 16 * g + 10 <= length. Cut-short glyphs end in zero bytes.
  for (std::uint64_t g = 0; g < glyphs.size(); ++g) {
    if (g > 0 && kGlyphBytes * g + kFontHeaderBytes + 1 > length) break;
    glyphs[g] = file.Read(kFontHeaderBytes + kGlyphBytes * g, kGlyphBytes);
  }
  return length;
}

}  // namespace kwibo
