// GlyphTable: the bitmap font in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kwibo {

// The bitmap font in memory: one byte string per character code. A loaded entry
// holds the 16 rows of its 8x16 cell, top row first, bit 7 the leftmost pixel;
// an entry the font file did not reach stays empty and draws no ink.
using GlyphTable = std::array<std::string, 256>;

// The font file: a 9-byte header that nobody reads, then 16 bytes per code.
inline constexpr std::uint64_t kFontHeaderBytes = 9;
inline constexpr std::uint64_t kGlyphBytes = 16;
inline constexpr std::uint64_t kFontFileBytes = kFontHeaderBytes + 256 * kGlyphBytes;

}  // namespace kwibo
