/*
 * Builds the font file in memory: the header, then one glyph per code in ascending order. Each
 * glyph comes from the console fonts if one of them has it, else from DrawnGlyph, and a code that
 * neither can serve stops the build. The glyphs carry no index, so a code's place in the bytes is
 * what identifies it.
 */
#include "make_font/system_font.h"

#include <optional>
#include <stdexcept>

#include "make_font/drawn_glyphs.h"
#include "text/code_page_437.h"

namespace kwibo::tools {
namespace {

constexpr int kGlyphRows = 16;
// Nobody reads the header; it only tells a person what the file is.
constexpr char kHeader[] = "KWIBO8x16";
static_assert(sizeof kHeader - 1 == 9);

std::string Hex(unsigned code) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[code >> 4 & 0xF] + kDigits[code & 0xF];
}

std::optional<std::string> ConsoleGlyph(const std::vector<PsfFont>& console_fonts,
                                        char32_t character) {
  for (const PsfFont& font : console_fonts) {
    if (const std::string* glyph = font.Find(character)) return *glyph;
  }
  return std::nullopt;
}

}  // namespace

SystemFont BuildSystemFont(const std::vector<PsfFont>& console_fonts) {
  // This check comes first because the loop below appends glyphs without looking at their length.
  for (const PsfFont& font : console_fonts) {
    if (font.rows != kGlyphRows) throw std::runtime_error("a console font is not 8x16");
  }
  SystemFont font;
  font.bytes.assign(kHeader, sizeof kHeader - 1);
  for (unsigned code = 0; code < kCp437Characters.size(); ++code) {
    std::optional<std::string> glyph = ConsoleGlyph(console_fonts, kCp437Characters[code]);
    if (!glyph) {
      glyph = DrawnGlyph(code);
      if (!glyph) throw std::runtime_error("no glyph for code " + Hex(code));
      font.drawn_codes.push_back(code);
    }
    // The last byte of a glyph is its bottom row, so any set bit there is ink. Our own drawings
    // pass through this check too.
    if (code >= '0' && code <= '9' && glyph->back() != 0) {
      throw std::runtime_error("digit " + std::string(1, static_cast<char>(code)) +
                               " reaches the bottom row");
    }
    font.bytes += *glyph;
  }
  return font;
}

}  // namespace kwibo::tools
