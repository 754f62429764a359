// The empty score sheet: the card, its grid and every label.
#include "game/draw_score_sheet.h"

#include <span>

#include "game/score_sheet_layout.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

// Paints the empty sheet from the layout tables and the program's texts: the filled card first,
// because it would cover anything drawn earlier, then the lines, then the labels. Labels take the
// screen's current colour, so the colour is switched between groups of labels. A line whose right
// text is empty gets its left label only.
void DrawLabels(Screen& screen, const GlyphTable& glyphs, std::span<const SheetLineLabels> lines) {
  for (const SheetLineLabels& line : lines) {
    DrawPlacedText(screen, glyphs, line.left);
    if (!line.right.text.empty()) DrawPlacedText(screen, glyphs, line.right);
  }
}

}  // namespace

void DrawScoreSheet(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts) {
  screen.FilledBox(kSheet.x1, kSheet.y1, kSheet.x2, kSheet.y2, vga::kCyan);
  for (int k = 0; k < kGridLines; ++k) {
    const int y = kSheet.y1 + kGridStep * k;
    screen.Line(kSheet.x1, y, kSheet.x2, y);
  }
  for (const int x : kColumnLines) screen.Line(x, kSheet.y1, x, kSheet.y2);
  for (const int y : kExtraLines) screen.Line(kSheet.x1, y, kSheet.x2, y);
  const std::span<const SheetLineLabels> rows(texts.row_labels);
  const std::span<const SheetLineLabels> totals(texts.total_labels);
  DrawLabels(screen, glyphs, rows.first(kUpperRowCount));
  screen.SetColour(vga::kRed);
  DrawLabels(screen, glyphs, totals.first(kUpperTotalCount));
  screen.SetColour(vga::kBlack);
  // Rows 7 to 13, after the six upper rows.
  DrawLabels(screen, glyphs, rows.subspan(kUpperRowCount));
  screen.SetColour(vga::kRed);
  DrawLabels(screen, glyphs, totals.subspan(kUpperTotalCount));
}

}  // namespace kwibo
