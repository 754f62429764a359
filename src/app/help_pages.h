// The four help pages and the example throws they show.
#pragma once

#include <span>

#include "platform/pc/screen.h"
#include "text/example_throw.h"
#include "text/glyph_table.h"
#include "text/program_texts.h"

namespace kwibo {

// The help viewer's pages. Each draws into the page area, which the viewer has
// already cleared to light grey, sets its own colours and leaves the foreground
// colour black. The lines come from the language's texts; the example throws
// are the same in every language.
inline constexpr int kHelpPageCount = 4;
inline constexpr int kHelpPageLeft = 10;
inline constexpr int kHelpPageTop = 50;
inline constexpr int kHelpPageRight = 640;
inline constexpr int kHelpPageBottom = 420;

// The example throws of page 1 to 4 (page 1 has none).
std::span<const ExampleThrow> ExampleThrowsOfPage(int page);

// Introduction, mouse control and keeping dice.
void DrawHelpPage1(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts);
// The aim of the game, the upper rows, three and four of a kind.
void DrawHelpPage2(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts);
// Full house, small straight and large straight.
void DrawHelpPage3(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts);
// Five of a kind and chance.
void DrawHelpPage4(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts);

// The page with the given number, 1 to kHelpPageCount; any other number draws nothing.
void DrawHelpPage(Screen& screen, const GlyphTable& glyphs, int page, const ProgramTexts& texts);

}  // namespace kwibo
