#include "app/help_pages.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "dice/die_face.h"
#include "text/draw_text.h"

namespace kwibo {
namespace {

// One step of a page: a line of text, or the row of five dice of an example.
struct PageStep {
  enum class Kind { kText, kDice };
  Kind kind;
  std::optional<Colour> colour;  // set before the text; none keeps the colour in force
  std::string_view text;
  int x, y;  // the text's pen position, or the top-left corner of the first die
  std::array<int, 5> dice;
};

// The dice of one example stand this far apart.
constexpr int kDiceStep = 36;
// An example's dice rise this far above the "Voorbeeld:" line they illustrate,
// so that they straddle it.
constexpr int kDiceRise = 6;

constexpr PageStep Text(Colour colour, std::string_view text, int x, int y) {
  return {PageStep::Kind::kText, colour, text, x, y, {}};
}

constexpr PageStep Text(std::string_view text, int x, int y) {
  return {PageStep::Kind::kText, std::nullopt, text, x, y, {}};
}

constexpr PageStep ExampleDice(std::array<int, 5> values, int first_x, int example_line_y) {
  return {PageStep::Kind::kDice, std::nullopt, {}, first_x, example_line_y - kDiceRise, values};
}

// The texts are code page 437 bytes: "\x82" is the e with an acute accent.
constexpr PageStep kPage1[] = {
    Text(vga::kYellow, "Pagina 1 van 4", 500, 50),
    Text(vga::kMagenta, "INLEIDING", 10, 50),
    Text(vga::kBlack, "U bevindt zich nu in de help van weer een nieuw programma geschreven", 10,
         82),
    Text("door DWO-SOFTWARE. Dit spel zal u de mogelijkheid bieden om uw 'kwibo'", 10, 98),
    Text("technieken te perfectioneren.", 10, 114),
    Text("In deze help vindt u o.a.:", 10, 130),
    Text("- Gebruiksaanwijzing", 10, 146),
    Text("- Doelstellingen", 10, 162),
    Text("- Spelregels", 10, 178),
    Text(vga::kMagenta, "GEBRUIKSAANWIJZING", 10, 210),
    Text(vga::kBlack, "Dit programma is volledig muisgestuurd en kan dan ook alleen met een", 10,
         242),
    Text("muis bestuurd worden. Alleen de linkse klikknop wordt gebruikt. Klik", 10, 258),
    Text("op de gewenste keuze buttons om een keuze te maken, zoals 'dobbellen'", 10, 274),
    Text("Bij uw laatste 2 gooi pogingen mag u enkele dobbelstenen aan de kant", 10, 306),
    Text("laten liggen. Dit doet u door de dobbelstenen die u niet weer wilt", 10, 322),
    Text("gooien aan te klikken zodat de rand van de dobbelsteen rood kleurt", 10, 338),
    Text("Door een rood omcircelde dobbelsteen aan te klikken wordt deze weer", 10, 354),
    Text("blauw( de rand) en word deze weer meegegooid. Als u van mening bent", 10, 370),
    Text("dat u goede dobbelstenen heeft dan kunt u kiezen op het invulvel door", 10, 386),
    Text("de juiste rij aan te klikken (bv. de Full-house rij).", 10, 402),
};

constexpr PageStep kPage2[] = {
    Text(vga::kYellow, "Pagina 2 van 4", 500, 50),
    Text(vga::kMagenta, "DOELSTELLING", 10, 50),
    Text(vga::kBlack, "De doelstelling van dit programma is om in drie gooi pogingen een", 10, 82),
    Text("bepaalde combinatie te gooien die u punten opleverd.", 10, 98),
    Text("Tijdens de laatste twee gooi pogingen kunt u \x82\x82n of meer dobbel-", 10, 114),
    Text("stenen behouden door deze niet nog een keer te gooien.", 10, 130),
    Text(vga::kMagenta, "SPELREGELS", 10, 162),
    Text(vga::kRed, "1'EN t/m 6'EN", 10, 194),
    Text(vga::kBlack, "Hierbij worden alle dobbelstenen geteld die in een combinatie zitten", 10,
         226),
    Text("waarvan de waarde gelijk is aan \x82\x82n van de zes mogelijke waarden", 10, 242),
    Text("van een dobbelsteen.", 10, 258),
    Text("Voorbeeld:", 10, 290),
    ExampleDice({3, 5, 3, 6, 3}, 120, 290),
    Text("Zou 9 (3x3) pnt hebben opgeleverd als u bv. 3'en had gekozen.", 10, 322),
    Text(vga::kRed, "DRIE/VIER-PAARDJE", 10, 354),
    Text(vga::kBlack, "Voorbeeld:                           cq.", 10, 386),
    ExampleDice({1, 1, 3, 6, 1}, 120, 386),
    ExampleDice({6, 2, 6, 6, 6}, 420, 386),
};

constexpr PageStep kPage3[] = {
    Text(vga::kYellow, "Pagina 3 van 4", 500, 50),
    Text(vga::kRed, "FULL-HOUSE", 10, 50),
    Text(vga::kBlack, "Voor Full-house moet u een 3-paardje en een 2-paardje hebben", 10, 82),
    Text("Voorbeeld:", 10, 114),
    ExampleDice({5, 5, 1, 1, 5}, 120, 114),
    Text("Dit levert u 25 punten op.", 10, 146),
    Text(vga::kRed, "KLEINE STRAAT", 10, 178),
    Text(vga::kBlack, "U moet 4 opeenvolgende optellende dobbelstenen hebben.", 10, 210),
    Text("Voorbeeld:", 10, 242),
    ExampleDice({2, 4, 3, 5, 2}, 120, 242),
    Text("U heeft hier 2/3/4/5 opeenvolgend dit levert 30 punten op.", 10, 274),
    Text(vga::kRed, "GROTE STRAAT", 10, 306),
    Text(vga::kBlack, "Alle dobbelstenen moeten opeenvolgend zijn.", 10, 338),
    Text("Voorbeeld:", 10, 370),
    ExampleDice({1, 2, 5, 4, 3}, 120, 370),
    Text("U heeft hier 1/2/3/4/5 opeenvolgend dit levert 40 punten op.", 10, 402),
};

constexpr PageStep kPage4[] = {
    Text(vga::kYellow, "Pagina 4 van 4", 500, 50),
    Text(vga::kRed, "KWIBO", 10, 50),
    Text(vga::kBlack, "U moet vijf dezelfde dobbelstenen hebben", 10, 82),
    Text("Voorbeeld:", 10, 114),
    ExampleDice({4, 4, 4, 4, 4}, 120, 114),
    Text("Dit levert u 50 punten op.", 10, 146),
    Text(vga::kRed, "GELUK", 10, 178),
    Text(vga::kBlack, "Het maakt niet uit wat voor combinatie u heeft alle ogen tellen.", 10, 210),
    Text("Voorbeeld:", 10, 242),
    ExampleDice({6, 4, 2, 1, 2}, 120, 242),
    Text("Dit levert u hier 6 + 4 + 2 x 2 + 1 = 15 punten op.", 10, 274),
};

void DrawSteps(Screen& screen, const GlyphTable& glyphs, std::span<const PageStep> steps) {
  for (const PageStep& step : steps) {
    if (step.colour) screen.SetColour(*step.colour);
    switch (step.kind) {
      case PageStep::Kind::kText:
        DrawTextAt(screen, glyphs, step.text, step.x, step.y, 1, 1);
        break;
      case PageStep::Kind::kDice:
        for (std::size_t i = 0; i < step.dice.size(); ++i) {
          DrawDie(screen, step.dice[i], step.x + kDiceStep * static_cast<int>(i), step.y);
        }
        break;
    }
  }
}

}  // namespace

void DrawHelpPage1(Screen& screen, const GlyphTable& glyphs) {
  DrawSteps(screen, glyphs, kPage1);
}
void DrawHelpPage2(Screen& screen, const GlyphTable& glyphs) {
  DrawSteps(screen, glyphs, kPage2);
}
void DrawHelpPage3(Screen& screen, const GlyphTable& glyphs) {
  DrawSteps(screen, glyphs, kPage3);
}
void DrawHelpPage4(Screen& screen, const GlyphTable& glyphs) {
  DrawSteps(screen, glyphs, kPage4);
}

void DrawHelpPage(Screen& screen, const GlyphTable& glyphs, int page) {
  switch (page) {
    case 1:
      DrawHelpPage1(screen, glyphs);
      break;
    case 2:
      DrawHelpPage2(screen, glyphs);
      break;
    case 3:
      DrawHelpPage3(screen, glyphs);
      break;
    case 4:
      DrawHelpPage4(screen, glyphs);
      break;
    default:
      break;
  }
}

}  // namespace kwibo
