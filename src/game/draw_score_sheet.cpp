#include "game/draw_score_sheet.h"

#include <span>

#include "game/score_sheet_layout.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

// The grid: 21 lines 18 pixels apart from the top edge, the column lines, and
// the lines that double some of the grid's and close the band between the
// upper section and row 7, in the order they are drawn.
constexpr int kGridLines = 21;
constexpr int kGridStep = 18;
constexpr int kColumnLines[] = {10, 136, 250, 252, 340};
constexpr int kExtraLines[] = {179, 215, 377, 413, 234, 432};

void DrawLabels(Screen& screen, const GlyphTable& glyphs, const SheetLabels& labels) {
  DrawTextAt(screen, glyphs, labels.left, kLeftLabelX, labels.y, 1, 1);
  if (!labels.right.empty()) DrawTextAt(screen, glyphs, labels.right, kRightLabelX, labels.y, 1, 1);
}

void DrawRowLabels(Screen& screen, const GlyphTable& glyphs, std::span<const CategoryRow> rows) {
  for (const CategoryRow& row : rows) DrawLabels(screen, glyphs, row.labels);
}

void DrawTotalLabels(Screen& screen, const GlyphTable& glyphs, std::span<const SheetLabels> lines) {
  for (const SheetLabels& line : lines) DrawLabels(screen, glyphs, line);
}

}  // namespace

void DrawScoreSheet(Screen& screen, const GlyphTable& glyphs) {
  screen.FilledBox(kSheet.x1, kSheet.y1, kSheet.x2, kSheet.y2, vga::kCyan);
  for (int k = 0; k < kGridLines; ++k) {
    const int y = kSheet.y1 + kGridStep * k;
    screen.Line(kSheet.x1, y, kSheet.x2, y);
  }
  for (const int x : kColumnLines) screen.Line(x, kSheet.y1, x, kSheet.y2);
  for (const int y : kExtraLines) screen.Line(kSheet.x1, y, kSheet.x2, y);
  const std::span<const CategoryRow> rows(kCategoryRows);
  const std::span<const SheetLabels> totals(kTotalLines);
  DrawRowLabels(screen, glyphs, rows.first(kUpperRowCount));
  screen.SetColour(vga::kRed);
  DrawTotalLabels(screen, glyphs, totals.first(kUpperTotalCount));
  screen.SetColour(vga::kBlack);
  DrawRowLabels(screen, glyphs, rows.subspan(kUpperRowCount));
  screen.SetColour(vga::kRed);
  DrawTotalLabels(screen, glyphs, totals.subspan(kUpperTotalCount));
}

}  // namespace kwibo
