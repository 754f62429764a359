/*
 * Checks DrawHelpPage pixel by pixel against screens held in memory. Page() draws one help page
 * with a block font onto a screen prepared by ViewerScreen(), and the tests then read that screen
 * back. One test looks for stray pixels around the page area, one for page numbers that must draw
 * nothing, and one samples single pixels where texts and dice begin and end. The last test
 * rebuilds each page from a table of texts and compares it with the drawn page everywhere but on
 * the example dice.
 */
#include "app/help_pages.h"

#include <gtest/gtest.h>

#include <memory>

#include "text/draw_text.h"

namespace kwibo::testing {
namespace {

// Every code a solid 8x16 block except the blank, so each character's cell
// shows exactly where it lands and the blanks between words stay clear.
GlyphTable BlockFont() {
  // Sixteen bytes of eight set bits make one solid glyph. The blank is filled by the same loop and
  // emptied afterwards, so the order of these two steps matters.
  GlyphTable glyphs;
  for (auto& glyph : glyphs) glyph.assign(16, '\xff');
  glyphs[' '].clear();
  return glyphs;
}

// A screen as the viewer leaves it before a page: the page area light grey,
// and everything around it a colour no page uses, so a stray pixel shows.
std::unique_ptr<Screen> ViewerScreen() {
  // The cyan goes over the whole screen first and the grey page area on top of it; the other way
  // round the cyan would wipe out the page area.
  auto screen = std::make_unique<Screen>();
  screen->FilledBox(0, 0, 639, 479, vga::kCyan);
  screen->FilledBox(kHelpPageLeft, kHelpPageTop, kHelpPageRight, kHelpPageBottom, vga::kLightGrey);
  // A page has to set its own colour: this light red is in neither of the tables below, so text
  // drawn in the colour left behind would show up as wrong.
  screen->SetColour(vga::kLightRed);
  return screen;
}

// Each call starts from a new screen, so nothing of one page can show through on another.
std::unique_ptr<Screen> Page(int page) {
  auto screen = ViewerScreen();
  DrawHelpPage(*screen, BlockFont(), page, kDutchTexts);
  return screen;
}

TEST(HelpPages, EachPageStaysInsideThePageAreaAndLeavesTheColourBlack) {
  // The drawn pages are kept, as each one is compared with those before it: page 3 with 1 and 2,
  // for instance. Page n lies at index n - 1.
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
  // 0 and 5 lie directly beyond either end of the valid range, and -1 stands for negative numbers.
  for (const int page : {0, 5, -1}) {
    auto screen = ViewerScreen();
    // Read after ViewerScreen has done its own drawing, so that only a change made by DrawHelpPage
    // can move it.
    const auto before = screen->generation();
    DrawHelpPage(*screen, BlockFont(), page, kDutchTexts);
    EXPECT_EQ(screen->generation(), before) << page;
  }
}

TEST(HelpPages, LayoutOfTextsAndExampleDice) {
  // The x values follow from cells 9 pixels apart with ink on pixels 1 to 8 of each. For "cq.", 37
  // characters precede it, so its cell starts at 10 + 37 * 9 = 343 and its ink at 344; the third
  // character's ink ends at 10 + 39 * 9 + 8 = 369. Downwards, text placed at y 402 has ink from
  // 403 to 418. Dice are 27 pixels wide and 36 apart, so a row from 120 ends at 120 + 4 * 36 + 26
  // = 290.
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
  // All pages are drawn before the cases run, so the table may name them in any order and each
  // page is drawn once.
  for (int page = 1; page <= kHelpPageCount; ++page) pages[page - 1] = Page(page);
  for (const auto& c : cases) {
    EXPECT_EQ(pages[c.page - 1]->At(c.x, c.y), c.colour)
        << "page " << c.page << " (" << c.x << "," << c.y << "): " << c.what;
  }
}

// Every text of every page where it belongs and in its colour: each page
// equals its texts drawn on the empty page, except where its example dice lie
// (the page drawn with a font that has no glyphs shows those alone).
TEST(HelpPages, EveryTextStandsAtItsPlaceInItsColour) {
  // A text added to, moved on or removed from a page needs the same change here. Each \x82 is one
  // byte for an accented e; the n after it is no hex digit, so the escape ends where it should.
  const struct {
    int page, x, y;
    Colour colour;
    const char* text;
  } texts[] = {
      {1, 500, 50, vga::kYellow, "Pagina 1 van 4"},
      {1, 10, 50, vga::kMagenta, "INLEIDING"},
      {1, 10, 82, vga::kBlack,
       "U bevindt zich nu in de help van weer een nieuw programma geschreven"},
      {1, 10, 98, vga::kBlack,
       "door DWO-SOFTWARE. Dit spel zal u de mogelijkheid bieden om uw 'kwibo'"},
      {1, 10, 114, vga::kBlack, "technieken te perfectioneren."},
      {1, 10, 130, vga::kBlack, "In deze help vindt u o.a.:"},
      {1, 10, 146, vga::kBlack, "- Gebruiksaanwijzing"},
      {1, 10, 162, vga::kBlack, "- Doelstellingen"},
      {1, 10, 178, vga::kBlack, "- Spelregels"},
      {1, 10, 210, vga::kMagenta, "GEBRUIKSAANWIJZING"},
      {1, 10, 242, vga::kBlack,
       "Dit programma is volledig muisgestuurd en kan dan ook alleen met een"},
      {1, 10, 258, vga::kBlack,
       "muis bestuurd worden. Alleen de linkse klikknop wordt gebruikt. Klik"},
      {1, 10, 274, vga::kBlack,
       "op de gewenste keuze buttons om een keuze te maken, zoals 'dobbellen'"},
      {1, 10, 306, vga::kBlack,
       "Bij uw laatste 2 gooi pogingen mag u enkele dobbelstenen aan de kant"},
      {1, 10, 322, vga::kBlack,
       "laten liggen. Dit doet u door de dobbelstenen die u niet weer wilt"},
      {1, 10, 338, vga::kBlack,
       "gooien aan te klikken zodat de rand van de dobbelsteen rood kleurt"},
      {1, 10, 354, vga::kBlack,
       "Door een rood omcircelde dobbelsteen aan te klikken wordt deze weer"},
      {1, 10, 370, vga::kBlack,
       "blauw( de rand) en word deze weer meegegooid. Als u van mening bent"},
      {1, 10, 386, vga::kBlack,
       "dat u goede dobbelstenen heeft dan kunt u kiezen op het invulvel door"},
      {1, 10, 402, vga::kBlack, "de juiste rij aan te klikken (bv. de Full-house rij)."},
      {2, 500, 50, vga::kYellow, "Pagina 2 van 4"},
      {2, 10, 50, vga::kMagenta, "DOELSTELLING"},
      {2, 10, 82, vga::kBlack, "De doelstelling van dit programma is om in drie gooi pogingen een"},
      {2, 10, 98, vga::kBlack, "bepaalde combinatie te gooien die u punten opleverd."},
      {2, 10, 114, vga::kBlack,
       "Tijdens de laatste twee gooi pogingen kunt u \x82\x82n of meer dobbel-"},
      {2, 10, 130, vga::kBlack, "stenen behouden door deze niet nog een keer te gooien."},
      {2, 10, 162, vga::kMagenta, "SPELREGELS"},
      {2, 10, 194, vga::kRed, "1'EN t/m 6'EN"},
      {2, 10, 226, vga::kBlack,
       "Hierbij worden alle dobbelstenen geteld die in een combinatie zitten"},
      {2, 10, 242, vga::kBlack,
       "waarvan de waarde gelijk is aan \x82\x82n van de zes mogelijke waarden"},
      {2, 10, 258, vga::kBlack, "van een dobbelsteen."},
      {2, 10, 290, vga::kBlack, "Voorbeeld:"},
      {2, 10, 322, vga::kBlack, "Zou 9 (3x3) pnt hebben opgeleverd als u bv. 3'en had gekozen."},
      {2, 10, 354, vga::kRed, "DRIE/VIER-PAARDJE"},
      {2, 10, 386, vga::kBlack, "Voorbeeld:                           cq."},
      {3, 500, 50, vga::kYellow, "Pagina 3 van 4"},
      {3, 10, 50, vga::kRed, "FULL-HOUSE"},
      {3, 10, 82, vga::kBlack, "Voor Full-house moet u een 3-paardje en een 2-paardje hebben"},
      {3, 10, 114, vga::kBlack, "Voorbeeld:"},
      {3, 10, 146, vga::kBlack, "Dit levert u 25 punten op."},
      {3, 10, 178, vga::kRed, "KLEINE STRAAT"},
      {3, 10, 210, vga::kBlack, "U moet 4 opeenvolgende optellende dobbelstenen hebben."},
      {3, 10, 242, vga::kBlack, "Voorbeeld:"},
      {3, 10, 274, vga::kBlack, "U heeft hier 2/3/4/5 opeenvolgend dit levert 30 punten op."},
      {3, 10, 306, vga::kRed, "GROTE STRAAT"},
      {3, 10, 338, vga::kBlack, "Alle dobbelstenen moeten opeenvolgend zijn."},
      {3, 10, 370, vga::kBlack, "Voorbeeld:"},
      {3, 10, 402, vga::kBlack, "U heeft hier 1/2/3/4/5 opeenvolgend dit levert 40 punten op."},
      {4, 500, 50, vga::kYellow, "Pagina 4 van 4"},
      {4, 10, 50, vga::kRed, "KWIBO"},
      {4, 10, 82, vga::kBlack, "U moet vijf dezelfde dobbelstenen hebben"},
      {4, 10, 114, vga::kBlack, "Voorbeeld:"},
      {4, 10, 146, vga::kBlack, "Dit levert u 50 punten op."},
      {4, 10, 178, vga::kRed, "GELUK"},
      {4, 10, 210, vga::kBlack, "Het maakt niet uit wat voor combinatie u heeft alle ogen tellen."},
      {4, 10, 242, vga::kBlack, "Voorbeeld:"},
      {4, 10, 274, vga::kBlack, "Dit levert u hier 6 + 4 + 2 x 2 + 1 = 15 punten op."},
  };
  // With each glyph empty, DrawHelpPage leaves no ink for its texts, and what remains on the
  // screen is the dice.
  const GlyphTable no_glyphs{};
  for (int page = 1; page <= kHelpPageCount; ++page) {
    const std::unique_ptr<Screen> drawn = Page(page);
    // The expected page begins with the same background as the drawn one, so a difference can only
    // come from what was drawn on top.
    const std::unique_ptr<Screen> expected = ViewerScreen();
    for (const auto& text : texts) {
      if (text.page != page) continue;
      expected->SetColour(text.colour);
      DrawTextAt(*expected, BlockFont(), text.text, text.x, text.y, 1, 1);
    }
    // Comparing the dice screen with this untouched one tells which pixels belong to dice.
    const std::unique_ptr<Screen> empty = ViewerScreen();
    const std::unique_ptr<Screen> dice = ViewerScreen();
    DrawHelpPage(*dice, no_glyphs, page, kDutchTexts);
    int differing = 0;
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        // A pixel the dice changed is skipped. A die pixel of the same light grey as the page is
        // not told apart from the background, so it is still compared.
        if (dice->At(x, y) != empty->At(x, y)) continue;
        // The count rises with each wrong pixel, but only the first is reported by place, which
        // keeps a shifted text from flooding the output. The scan runs row by row, so that first
        // one is the topmost.
        if (drawn->At(x, y) != expected->At(x, y) && differing++ == 0) {
          ADD_FAILURE() << "page " << page << " differs first at " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(differing, 0) << "page " << page;
  }
}

}  // namespace
}  // namespace kwibo::testing
