/*
 * Parses the bytes of a PSF1 font in one forward pass: mode and row count from the header, then
 * the glyph bitmaps, then the table that maps characters to glyph indexes. The offset runs on from
 * the last glyph into the table, so the two loops must stay in this order. Input that ends too
 * early throws, while bytes after the last glyph's table entry are ignored.
 */
#include "make_font/psf_font.h"

#include <cstdint>
#include <stdexcept>

namespace kwibo::tools {
namespace {

constexpr unsigned char kMagic0 = 0x36;
constexpr unsigned char kMagic1 = 0x04;
constexpr unsigned kMode512 = 0x01;
constexpr unsigned kModeHasTable = 0x02;
constexpr unsigned kModeHasSequences = 0x04;
constexpr std::uint16_t kSequenceStart = 0xFFFE;
constexpr std::uint16_t kGlyphEnd = 0xFFFF;
constexpr std::size_t kHeaderBytes = 4;

// The cast keeps bytes from 0x80 up positive where char is signed. The index is not checked here,
// so callers compare it with the size first.
unsigned Byte(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

}  // namespace

// The pointer leads into glyphs, so it holds only while the font lives and that vector is
// unchanged.
const std::string* PsfFont::Find(char32_t character) const {
  const auto found = glyph_of_character.find(character);
  return found == glyph_of_character.end() ? nullptr : &glyphs[found->second];
}

PsfFont ReadPsfFont(const std::string& bytes) {
  if (bytes.size() < kHeaderBytes || Byte(bytes, 0) != kMagic0 || Byte(bytes, 1) != kMagic1) {
    throw std::runtime_error("not a PSF1 font");
  }
  const unsigned mode = Byte(bytes, 2);
  if ((mode & (kModeHasTable | kModeHasSequences)) == 0) {
    throw std::runtime_error("the font has no Unicode table");
  }
  PsfFont font;
  font.rows = static_cast<int>(Byte(bytes, 3));
  const std::size_t count = (mode & kMode512) != 0 ? 512 : 256;
  const auto rows = static_cast<std::size_t>(font.rows);
  std::size_t at = kHeaderBytes;
  if (bytes.size() < at + count * rows) throw std::runtime_error("the glyphs are cut short");
  for (std::size_t g = 0; g < count; ++g, at += rows) font.glyphs.push_back(bytes.substr(at, rows));

  // Per glyph: single characters, then optional sequences (each opened by
  // 0xFFFE), then 0xFFFF. Only single characters name a glyph; where two
  // glyphs claim a character, the first keeps it.
  for (std::size_t g = 0; g < count; ++g) {
    bool in_sequence = false;
    for (;;) {
      if (at + 2 > bytes.size()) throw std::runtime_error("the Unicode table is cut short");
      // Low byte first: the bytes 0x41 0x00 give 0x0041, the letter A.
      const auto value = static_cast<std::uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
      at += 2;
      if (value == kGlyphEnd) break;
      // The flag stays set until the glyph's end mark, so neither 0xFFFE nor the values after it
      // enter the map.
      if (value == kSequenceStart) in_sequence = true;
      if (!in_sequence) font.glyph_of_character.emplace(value, g);
    }
  }
  return font;
}

}  // namespace kwibo::tools
