#pragma once

#include <optional>
#include <string>

namespace kwibo::tools {

// Our own 8x16 glyph for a code page 437 code that the console fonts have no
// glyph for (16 bytes, top row first, bit 7 leftmost), if we drew one.
std::optional<std::string> DrawnGlyph(unsigned code);

}  // namespace kwibo::tools
