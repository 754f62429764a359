// The Dutch texts, the original's own, at the original's places.
#include "text/program_texts.h"

namespace kwibo {
namespace {

// "\x82" is the e with an acute accent.
constexpr HelpLine kPage1[] = {
    {vga::kYellow, {"Pagina 1 van 4", {500, 50}}},
    {vga::kMagenta, {"INLEIDING", {10, 50}}},
    {vga::kBlack,
     {"U bevindt zich nu in de help van weer een nieuw programma geschreven", {10, 82}}},
    {{}, {"door DWO-SOFTWARE. Dit spel zal u de mogelijkheid bieden om uw 'kwibo'", {10, 98}}},
    {{}, {"technieken te perfectioneren.", {10, 114}}},
    {{}, {"In deze help vindt u o.a.:", {10, 130}}},
    {{}, {"- Gebruiksaanwijzing", {10, 146}}},
    {{}, {"- Doelstellingen", {10, 162}}},
    {{}, {"- Spelregels", {10, 178}}},
    {vga::kMagenta, {"GEBRUIKSAANWIJZING", {10, 210}}},
    {vga::kBlack,
     {"Dit programma is volledig muisgestuurd en kan dan ook alleen met een", {10, 242}}},
    {{}, {"muis bestuurd worden. Alleen de linkse klikknop wordt gebruikt. Klik", {10, 258}}},
    {{}, {"op de gewenste keuze buttons om een keuze te maken, zoals 'dobbellen'", {10, 274}}},
    {{}, {"Bij uw laatste 2 gooi pogingen mag u enkele dobbelstenen aan de kant", {10, 306}}},
    {{}, {"laten liggen. Dit doet u door de dobbelstenen die u niet weer wilt", {10, 322}}},
    {{}, {"gooien aan te klikken zodat de rand van de dobbelsteen rood kleurt", {10, 338}}},
    {{}, {"Door een rood omcircelde dobbelsteen aan te klikken wordt deze weer", {10, 354}}},
    {{}, {"blauw( de rand) en word deze weer meegegooid. Als u van mening bent", {10, 370}}},
    {{}, {"dat u goede dobbelstenen heeft dan kunt u kiezen op het invulvel door", {10, 386}}},
    {{}, {"de juiste rij aan te klikken (bv. de Full-house rij).", {10, 402}}},
};

constexpr HelpLine kPage2[] = {
    {vga::kYellow, {"Pagina 2 van 4", {500, 50}}},
    {vga::kMagenta, {"DOELSTELLING", {10, 50}}},
    {vga::kBlack, {"De doelstelling van dit programma is om in drie gooi pogingen een", {10, 82}}},
    {{}, {"bepaalde combinatie te gooien die u punten opleverd.", {10, 98}}},
    {{}, {"Tijdens de laatste twee gooi pogingen kunt u \x82\x82n of meer dobbel-", {10, 114}}},
    {{}, {"stenen behouden door deze niet nog een keer te gooien.", {10, 130}}},
    {vga::kMagenta, {"SPELREGELS", {10, 162}}},
    {vga::kRed, {"1'EN t/m 6'EN", {10, 194}}},
    {vga::kBlack,
     {"Hierbij worden alle dobbelstenen geteld die in een combinatie zitten", {10, 226}}},
    {{}, {"waarvan de waarde gelijk is aan \x82\x82n van de zes mogelijke waarden", {10, 242}}},
    {{}, {"van een dobbelsteen.", {10, 258}}},
    {{}, {"Voorbeeld:", {10, 290}}},
    {{}, {"Zou 9 (3x3) pnt hebben opgeleverd als u bv. 3'en had gekozen.", {10, 322}}},
    {vga::kRed, {"DRIE/VIER-PAARDJE", {10, 354}}},
    {vga::kBlack, {"Voorbeeld:                           cq.", {10, 386}}},
};

// After the page number come three blocks of four lines, 128 pixels apart: heading, condition,
// example and result, at 0, 32, 64 and 96 from the block's top. The second block starts at 50 +
// 128 = 178 and its result stands at 178 + 96 = 274. The points named here, 25, 30 and 40, are
// plain text; they stand again in row_labels and in the spoken row_rules below, so a changed score
// has to be changed in each of them, and in the English table too.
constexpr HelpLine kPage3[] = {
    {vga::kYellow, {"Pagina 3 van 4", {500, 50}}},
    {vga::kRed, {"FULL-HOUSE", {10, 50}}},
    {vga::kBlack, {"Voor Full-house moet u een 3-paardje en een 2-paardje hebben", {10, 82}}},
    {{}, {"Voorbeeld:", {10, 114}}},
    {{}, {"Dit levert u 25 punten op.", {10, 146}}},
    {vga::kRed, {"KLEINE STRAAT", {10, 178}}},
    {vga::kBlack, {"U moet 4 opeenvolgende optellende dobbelstenen hebben.", {10, 210}}},
    {{}, {"Voorbeeld:", {10, 242}}},
    {{}, {"U heeft hier 2/3/4/5 opeenvolgend dit levert 30 punten op.", {10, 274}}},
    {vga::kRed, {"GROTE STRAAT", {10, 306}}},
    {vga::kBlack, {"Alle dobbelstenen moeten opeenvolgend zijn.", {10, 338}}},
    {{}, {"Voorbeeld:", {10, 370}}},
    {{}, {"U heeft hier 1/2/3/4/5 opeenvolgend dit levert 40 punten op.", {10, 402}}},
};

// The two blocks stand at the same heights as the first two of page 3. The sum in the last line
// describes one throw of five dice, 6, 4, 2, 2 and 1: 6 + 4 + 2 x 2 + 1 = 15. Its dice, factors
// and total are all typed by hand, so they have to be changed together. The English page repeats
// the same sum.
constexpr HelpLine kPage4[] = {
    {vga::kYellow, {"Pagina 4 van 4", {500, 50}}},
    {vga::kRed, {"KWIBO", {10, 50}}},
    {vga::kBlack, {"U moet vijf dezelfde dobbelstenen hebben", {10, 82}}},
    {{}, {"Voorbeeld:", {10, 114}}},
    {{}, {"Dit levert u 50 punten op.", {10, 146}}},
    {vga::kRed, {"GELUK", {10, 178}}},
    {vga::kBlack, {"Het maakt niet uit wat voor combinatie u heeft alle ogen tellen.", {10, 210}}},
    {{}, {"Voorbeeld:", {10, 242}}},
    {{}, {"Dit levert u hier 6 + 4 + 2 x 2 + 1 = 15 punten op.", {10, 274}}},
};

// Each entry pairs a language code with a Dutch phrase offering the game in that language. The
// English table has the same codes in the same order, en and then de, with the phrases in English;
// a language added here needs an entry there as well.
constexpr PlayInWords kPlayIn[] = {{"en", "In het Engels spelen"}, {"de", "In het Duits spelen"}};

// The sheet's labels: the row's name from x 13, its rule from x 139.
constexpr SheetLineLabels Labels(std::string_view left, std::string_view right, int y) {
  // Only the height varies from row to row, so the two columns stay aligned across the sheet.
  // Spacing and scale keep their defaults of 1, which makes a character 8 + 1 = 9 pixels wide: the
  // 139 - 13 = 126 pixels before the right column hold 14 characters, and "Kleine straat" takes
  // 13. A longer name would run into the rule, as DrawText neither wraps nor cuts. The views point
  // at the caller's characters, so pass string literals, as the table below does.
  return {{left, {13, y}}, {right, {139, y}}};
}

}  // namespace

// Designated initialisers must keep the order in which the struct declares its members. Positions
// are pen starts worked out for these words: HELP at spacing 3 and scale 2 advances 8 x 2 + 3 = 19
// a letter, so its glyphs span 283 to 356, about the middle of 640. A longer word needs a new x.
// Heights in row_labels and total_labels are typed singly because the steps vary (108, 128, 146),
// and the first three totals stand between the upper and lower rows. The spoken row_rules follow
// the order of row_labels, and the spoken words hold code page 437 bytes, not UTF-8.
constexpr ProgramTexts kDutchTexts{
    .credit_line = {"Een spel van DWO-SOFTWARE", {210, 463}, 2},
    .no_mouse = "Microsoft muis niet gevonden",
    .farewell = "Adios: tot de volgende keer !!!",
    .menu_buttons = {{
        {"SPELEN", {257, 82}, 3, 2},
        {"HELP", {283, 162}, 3, 2},
        {"INFO", {283, 242}, 3, 2},
        {"EINDE", {275, 322}, 3, 2},
    }},
    .help_menu_button = {"MENU", {303, 432}},
    .help_pages = {kPage1, kPage2, kPage3, kPage4},
    .info_country = {"NEDERLAND", {500, 84}},
    .info_programmer = {"Programmeur: het DWO-SOFTWARE team", {10, 286}},
    .info_contact = {"Contact: er is geen adres om naar te schrijven.", {10, 302}},
    .info_click = {"<< KLIK DE MUIS OM NAAR MENU TE GAAN >>", {158, 440}},
    .throw_button = {"DOBBELLEN", {435, 310}, 2, 2},
    .stop_button = {"STOPPEN", {455, 390}, 2, 2},
    .ask_for_throw = {"DOE EEN WORP", {410, 180}, 2, 2},
    .throw_number = {"", "e GOOI", {420, 180}, 4, 3},
    .row_labels = {{
        Labels("1'en", "1'en tellen", 72),
        Labels("2'en", "2'en tellen", 90),
        Labels("3'en", "3'en tellen", 108),
        Labels("4'en", "4'en tellen", 128),
        Labels("5'en", "5'en tellen", 146),
        Labels("6'en", "6'en tellen", 164),
        Labels("Drie-paartje", "Alle ogen", 252),
        Labels("Vier-paartje", "Alle ogen", 270),
        Labels("Full-House", "25 pnt.", 288),
        Labels("Kleine straat", "30 pnt.", 306),
        Labels("Grote straat", "40 pnt.", 324),
        Labels("Kwibo", "50 pnt.", 342),
        Labels("Geluk", "Alle ogen", 360),
    }},
    .total_labels = {{
        Labels("Sub totaal", "", 180),
        Labels("Bonus > 62", "PLUS 35 pnt.", 198),
        Labels("Totaal boven", "", 216),
        Labels("Totaal onder", "", 378),
        Labels("Totaal boven", "", 396),
        Labels("EIND TOTAAL", "", 414),
    }},
    .final_score = {"U HEEFT", " PUNTEN", {240, 165}},
    .score_reached = {"!! GEHAALD !!", {260, 181}},
    .play_again = {"WILT U NOG EEN KEER ?", {225, 214}},
    .yes_button = {"JA", {253, 242}, 2, 2},
    .no_button = {"NEE", {346, 242}, 2, 2},
    .page = {.full_screen = "Volledig scherm",
             .play_again = "Opnieuw spelen",
             .turn_device = "Draai je toestel een kwartslag: dan wordt het spel groter.",
             .languages = "Taal",
             .in_this_language = "Het spel in het Nederlands",
             .description = "KWIBO, het dobbelspel: gooi dertien keer met vijf dobbelstenen "
                            "en vul het scoreblad.",
             .picture = "Het scherm van het spel"},
    .desktop = {.generic_name = "Dobbelspel",
                .comment = "Gooi dertien keer met vijf dobbelstenen en vul het scoreblad",
                .keywords = "dobbelen;dobbelstenen;spel;",
                .play_in = kPlayIn,
                .play_with_speech = "Met spraak spelen"},
    .spoken = {.main_menu = "Hoofdmenu",
               .help = "Help",
               .info = "Informatie",
               .game = "Spel",
               .dialog = "Einde van het spel",
               .previous_page = "vorige pagina",
               .next_page = "volgende pagina",
               .back_to_menu = "terug naar het menu",
               .die = "dobbelsteen",
               .faces = {"\x82\x82n", "twee", "drie", "vier", "vijf", "zes"},
               .kept = "vast",
               .released = "los",
               .row_rules = {"de enen tellen", "de twee\x89n tellen", "de drie\x89n tellen",
                             "de vieren tellen", "de vijven tellen", "de zessen tellen",
                             "alle ogen", "alle ogen", "25 punten", "30 punten", "40 punten",
                             "50 punten", "alle ogen"},
               .scored = "ingevuld",
               .point = "punt",
               .points = "punten"},
};

}  // namespace kwibo
