// What the dice area shows between throws: the dice and the status box.
#pragma once

#include "platform/pc/screen.h"
#include "text/glyph_table.h"
#include "text/program_texts.h"

namespace kwibo {

// What the dice area shows at the start of every turn: five dice showing six,
// whatever the last throw was.
void DrawFiveSixes(Screen& screen);

// The status box inside the dice area back to the play area's grey.
void ClearStatusBox(Screen& screen);

// The request for the first throw of a turn, "DOE EEN WORP", in yellow; the
// box is not cleared here.
void DrawAskForThrow(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts);

// "1e GOOI", "2e GOOI" or "3e GOOI" in a freshly cleared status box.
void ShowThrowNumber(Screen& screen, const GlyphTable& glyphs, int throw_count,
                     const ProgramTexts& texts);

}  // namespace kwibo
