#include "game/score_sheet.h"

#include <span>
#include <string_view>

#include "game/game_layout.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

struct SheetLine {
  std::string_view left;
  std::string_view right;  // empty: the line has no right label
  int y;
};

constexpr int kLeftLabelX = 13;
constexpr int kRightLabelX = 139;

// Rows 4 to 6 stand two pixels lower in their cells than rows 1 to 3.
constexpr SheetLine kUpperRows[] = {
    {"1'en", "1'en tellen", 72},  {"2'en", "2'en tellen", 90},  {"3'en", "3'en tellen", 108},
    {"4'en", "4'en tellen", 128}, {"5'en", "5'en tellen", 146}, {"6'en", "6'en tellen", 164},
};
constexpr SheetLine kUpperTotals[] = {
    {"Sub totaal", "", 180},
    {"Bonus > 62", "PLUS 35 pnt.", 198},
    {"Totaal boven", "", 216},
};
constexpr SheetLine kLowerRows[] = {
    {"Drie-paartje", "Alle ogen", 252}, {"Vier-paartje", "Alle ogen", 270},
    {"Full-House", "25 pnt.", 288},     {"Kleine straat", "30 pnt.", 306},
    {"Grote straat", "40 pnt.", 324},   {"Kwibo", "50 pnt.", 342},
    {"Geluk", "Alle ogen", 360},
};
constexpr SheetLine kLowerTotals[] = {
    {"Totaal onder", "", 378},
    {"Totaal boven", "", 396},
    {"EIND TOTAAL", "", 414},
};

// The lines below the grid that double some of its lines and close the band
// between the upper section and row 7, in the order they are drawn.
constexpr int kExtraLines[] = {179, 215, 377, 413, 234, 432};
constexpr int kColumnLines[] = {10, 136, 250, 252, 340};

void DrawLabels(Screen& screen, const GlyphTable& glyphs, std::span<const SheetLine> lines) {
  for (const SheetLine& line : lines) {
    DrawTextAt(screen, glyphs, line.left, kLeftLabelX, line.y, 1, 1);
    if (!line.right.empty()) DrawTextAt(screen, glyphs, line.right, kRightLabelX, line.y, 1, 1);
  }
}

}  // namespace

void DrawScoreSheet(Screen& screen, const GlyphTable& glyphs) {
  screen.FilledBox(kSheet.x1, kSheet.y1, kSheet.x2, kSheet.y2, vga::kCyan);
  for (int k = 0; k <= 20; ++k) screen.Line(kSheet.x1, 70 + 18 * k, kSheet.x2, 70 + 18 * k);
  for (const int x : kColumnLines) screen.Line(x, kSheet.y1, x, kSheet.y2);
  for (const int y : kExtraLines) screen.Line(kSheet.x1, y, kSheet.x2, y);
  DrawLabels(screen, glyphs, kUpperRows);
  screen.SetColour(vga::kRed);
  DrawLabels(screen, glyphs, kUpperTotals);
  screen.SetColour(vga::kBlack);
  DrawLabels(screen, glyphs, kLowerRows);
  screen.SetColour(vga::kRed);
  DrawLabels(screen, glyphs, kLowerTotals);
}

}  // namespace kwibo
