#include "app/help_pages.h"

#include <gtest/gtest.h>

#include <memory>

namespace kwibo::testing {
namespace {

// Every code a solid 8x16 block except the blank, so each character's cell
// shows exactly where it lands and the blanks between words stay clear.
GlyphTable BlockFont() {
  GlyphTable glyphs;
  for (auto& glyph : glyphs) glyph.assign(16, '\xff');
  glyphs[' '].clear();
  return glyphs;
}

// A screen as the viewer leaves it before a page: the page area light grey,
// and everything around it a colour no page uses, so a stray pixel shows.
std::unique_ptr<Screen> ViewerScreen() {
  auto screen = std::make_unique<Screen>();
  screen->FilledBox(0, 0, 639, 479, vga::kCyan);
  screen->FilledBox(kHelpPageLeft, kHelpPageTop, kHelpPageRight, kHelpPageBottom, vga::kLightGrey);
  screen->SetColour(vga::kLightRed);
  return screen;
}

std::unique_ptr<Screen> Page(int page) {
  auto screen = ViewerScreen();
  DrawHelpPage(*screen, BlockFont(), page);
  return screen;
}

TEST(HelpPages, EachPageStaysInsideThePageAreaAndLeavesTheColourBlack) {
  std::unique_ptr<Screen> pages[kHelpPageCount];
  for (int page = 1; page <= kHelpPageCount; ++page) {
    pages[page - 1] = Page(page);
    const Screen& screen = *pages[page - 1];
    EXPECT_EQ(screen.colour(), vga::kBlack) << "page " << page;
    int outside = 0;
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        const bool inside = x >= kHelpPageLeft && y >= kHelpPageTop && y <= kHelpPageBottom;
        if (!inside && screen.At(x, y) != vga::kCyan) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << "page " << page;
    for (int other = 1; other < page; ++other) {
      EXPECT_NE(screen.pixels(), pages[other - 1]->pixels()) << page << " vs " << other;
    }
  }
}

TEST(HelpPages, NumbersOutsideOneToFourDrawNothing) {
  for (const int page : {0, 5, -1}) {
    auto screen = ViewerScreen();
    const auto before = screen->generation();
    DrawHelpPage(*screen, BlockFont(), page);
    EXPECT_EQ(screen->generation(), before) << page;
  }
}

TEST(HelpPages, LayoutOfTextsAndExampleDice) {
  const struct {
    int page, x, y;
    Colour colour;
    const char* what;
  } cases[] = {
      {1, 501, 51, vga::kYellow, "page indicator, first cell"},
      {1, 11, 51, vga::kMagenta, "first heading"},
      {1, 11, 83, vga::kBlack, "body after a heading"},
      {1, 11, 211, vga::kMagenta, "second heading"},
      {1, 11, 418, vga::kBlack, "lowest text ends at y 418"},
      {1, 11, 419, vga::kLightGrey, "nothing below the lowest text"},
      {3, 11, 51, vga::kRed, "red heading on page 3"},
      {3, 11, 418, vga::kBlack, "lowest text on page 3 ends at y 418"},
      {2, 585, 115, vga::kBlack, "the line with two accented e's is 64 bytes long"},
      {2, 586, 115, vga::kLightGrey, "and not one longer"},
      {2, 343, 387, vga::kLightGrey, "27 blanks after \"Voorbeeld:\""},
      {2, 344, 387, vga::kBlack, "\"cq.\" starts at x 344"},
      {2, 369, 402, vga::kBlack, "\"cq.\" ends at x 369"},
      {2, 120, 380, vga::kBlue, "example dice start 6 above their line"},
      {2, 11, 387, vga::kBlack, "\"Voorbeeld:\" between the dice's top and bottom"},
      {2, 264, 406, vga::kBlue, "and the dice end 4 below it"},
      {2, 291, 393, vga::kLightGrey, "the left row ends at x 290"},
      {2, 420, 380, vga::kBlue, "the right row starts at x 420"},
      {2, 590, 406, vga::kBlue, "the right row ends at x 590, y 406"},
      {2, 591, 393, vga::kLightGrey, "nothing right of the right row"},
      {2, 590, 407, vga::kLightGrey, "nothing below the lowest dice"},
      {2, 11, 323, vga::kBlack, "text after dice keeps the colour in force"},
      {3, 120, 364, vga::kBlue, "page 3's last example"},
      {4, 264, 108, vga::kBlue, "page 4's first example, last die"},
      {4, 11, 275, vga::kBlack, "page 4's last line"},
      {4, 11, 291, vga::kLightGrey, "page 4 ends there"},
  };
  std::unique_ptr<Screen> pages[kHelpPageCount];
  for (int page = 1; page <= kHelpPageCount; ++page) pages[page - 1] = Page(page);
  for (const auto& c : cases) {
    EXPECT_EQ(pages[c.page - 1]->At(c.x, c.y), c.colour)
        << "page " << c.page << " (" << c.x << "," << c.y << "): " << c.what;
  }
}

}  // namespace
}  // namespace kwibo::testing
