// The empty score sheet, drawn.
#pragma once

#include "platform/pc/screen.h"
#include "text/glyph_table.h"
#include "text/program_texts.h"

namespace kwibo {

// The empty score sheet: the cyan card, its grid and every label. The grid and
// the black labels are drawn in the current foreground colour, which both ways
// into a game leave black. The total labels are red, and so is the colour after.
void DrawScoreSheet(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts);

}  // namespace kwibo
