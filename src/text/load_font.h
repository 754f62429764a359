// LoadFont: the font file read into the glyph table.
#pragma once

#include <cstdint>
#include <string>

#include "text/glyph_table.h"

namespace kwibo {

// Fills the table from the named font file and returns the file's length in
// bytes. A file shorter than a whole font loads the glyphs it reaches. Throws
// FileError (platform/util/binary_file.h) when the file is absent, is not a regular
// file, or cannot be read; nothing is ever created.
std::uint64_t LoadFont(const std::string& file_name, GlyphTable& glyphs);

}  // namespace kwibo
