// The German words, each drawn where the Dutch text stands.
#include "text/translation.h"

namespace kwibo {
namespace {

// Entries are matched by position with the lines of the Dutch page, so a line added or dropped
// here would put the text after it in the wrong place. Umlauts are single code page 437 bytes. A
// hex escape takes in every hex digit that follows it, so before a letter from a to f the byte is
// written in octal, which stops after three digits: 'fl\204che' holds the same byte as
// 'z\x84hlen', but '\x84che' would read the c as a third digit.
constexpr std::string_view kPage1[] = {
    "Seite 1 von 4",
    "EINLEITUNG",
    "Sie befinden sich in der Hilfe eines weiteren neuen Programms von",
    "DWO-SOFTWARE. Mit diesem Spiel k\x94nnen Sie Ihre 'Kwibo'-Technik",
    "perfektionieren.",
    "In dieser Hilfe finden Sie unter anderem:",
    "- Bedienung",
    "- Spielziel",
    "- Spielregeln",
    "BEDIENUNG",
    "Dieses Programm wird ganz mit der Maus gesteuert und kann daher nur",
    "mit einer Maus gespielt werden. Nur die linke Maustaste wird benutzt.",
    "Klicken Sie auf die gew\x81nschte Schaltfl\204che, zum Beispiel 'W\x81rfeln'.",
    "Bei Ihren letzten 2 W\x81rfen d\x81rfen Sie einige W\x81rfel liegen lassen.",
    "Klicken Sie dazu die W\x81rfel an, die Sie nicht noch einmal werfen",
    "wollen. Der Rand dieser W\x81rfel wird dann rot.",
    "Klicken Sie einen rot umrandeten W\x81rfel an, wird sein Rand wieder",
    "blau, und er wird wieder mitgeworfen. Wenn Sie finden, dass Sie gute",
    "W\x81rfel haben, klicken Sie auf dem Spielblock die passende Zeile an",
    "(zum Beispiel die Full-House-Zeile).",
};

// The empty string keeps step with the Dutch page: without it 'Beispiel:' and the lines below
// would each move up one place. The 9 points are three dice showing three, 3 x 3. In the last line
// the run of spaces carries 'bzw.' across to its column, so changing their number shifts the word.
constexpr std::string_view kPage2[] = {
    "Seite 2 von 4",
    "SPIELZIEL",
    "Ziel dieses Spiels ist es, mit h\224chstens drei W\x81rfen eine bestimmte",
    "Kombination zu werfen, die Ihnen Punkte bringt.",
    "Bei den letzten beiden W\x81rfen k\x94nnen Sie einen oder mehrere W\x81rfel",
    "behalten, indem Sie sie nicht noch einmal werfen.",
    "SPIELREGELN",
    "EINSER BIS SECHSER",
    "Hier z\x84hlen alle W\x81rfel des Wurfs mit der Augenzahl der Zeile, also",
    "mit einer der sechs Augenzahlen, die ein W\x81rfel zeigen kann.",
    "",
    "Beispiel:",
    "Das h\x84tte 9 (3x3) Punkte gebracht, h\x84tten Sie die Dreier gew\x84hlt.",
    "DREIER-/VIERERPASCH",
    // "bzw." between the two examples' dice, where the Dutch page has "cq.".
    "Beispiel:                            bzw.",
};

// The points named here, 25, 30 and 40, stand a second time in the right-hand labels of rows 9 to
// 11 in kGermanTranslation; the two have to change together.
constexpr std::string_view kPage3[] = {
    "Seite 3 von 4",
    "FULL HOUSE",
    "F\x81r ein Full House brauchen Sie einen Dreierpasch und ein Paar.",
    "Beispiel:",
    "Das bringt Ihnen 25 Punkte.",
    "KLEINE STRASSE",
    "Sie brauchen 4 W\x81rfel mit aufeinanderfolgenden Augenzahlen.",
    "Beispiel:",
    "Hier haben Sie 2/3/4/5 in Folge, das bringt Ihnen 30 Punkte.",
    "GROSSE STRASSE",
    "Alle W\x81rfel m\x81ssen aufeinanderfolgende Augenzahlen zeigen.",
    "Beispiel:",
    "Hier haben Sie 1/2/3/4/5 in Folge, das bringt Ihnen 40 Punkte.",
};

// The last sum writes out five dice, a six, a four, two twos and a one: 6 + 4 + 4 + 1 = 15. It is
// plain text, so other dice in the example need another sum here.
constexpr std::string_view kPage4[] = {
    "Seite 4 von 4",
    "KWIBO",
    "Sie brauchen f\x81nf W\x81rfel mit derselben Augenzahl.",
    "Beispiel:",
    "Das bringt Ihnen 50 Punkte.",
    "CHANCE",
    "Es ist gleich, welche Kombination Sie haben: Alle Augen z\x84hlen.",
    "Beispiel:",
    "Das bringt Ihnen hier 6 + 4 + 2 x 2 + 1 = 15 Punkte.",
};

// The words are German in both entries, whatever language the code starts, because they are read
// in a German menu. The table below keeps only a span over this array.
constexpr PlayInWords kPlayIn[] = {
    {"en", "Auf Englisch spielen"},
    {"de", "Auf Deutsch spielen"},
};

}  // namespace

// Visible to other files only because translation.h declares it extern; a constexpr object is
// otherwise local to its file. The initialisers must follow the order of the members in
// LanguageTexts. Rows and totals go by position: leaving one out still compiles, but moves the
// later labels up and leaves the last empty. 'Summe oben' is there twice on purpose, once closing
// the upper block and once above the grand total.
constexpr Translation kGermanTranslation{
    .credit_line = {"Ein Spiel von DWO-SOFTWARE"},
    .no_mouse = "Microsoft-Maus nicht gefunden",
    .farewell = "Adios: bis zum n\204chsten Mal !!!",
    .menu_buttons = {{{"SPIELEN"}, {"HILFE"}, {"INFO"}, {"ENDE"}}},
    .help_menu_button = {"MEN\x9a"},
    .help_pages = {{{kPage1}, {kPage2}, {kPage3}, {kPage4}}},
    .info_country = {"NIEDERLANDE"},
    .info_programmer = {"Programmierer: das DWO-SOFTWARE-Team"},
    .info_contact = {"Kontakt: Es gibt keine Adresse, an die Sie schreiben k\x94nnten."},
    .info_click = {"<< MIT EINEM MAUSKLICK ZUR\232CK ZUM MEN\x9a >>"},
    .throw_button = {"W\x9aRFELN"},
    .stop_button = {"AUFH\x99REN"},
    .ask_for_throw = {"BITTE WERFEN"},
    .throw_number = {"", ". WURF"},
    .row_labels = {{
        {{"Einser"}, {"1er z\x84hlen"}},
        {{"Zweier"}, {"2er z\x84hlen"}},
        {{"Dreier"}, {"3er z\x84hlen"}},
        {{"Vierer"}, {"4er z\x84hlen"}},
        {{"F\x81nfer"}, {"5er z\x84hlen"}},
        {{"Sechser"}, {"6er z\x84hlen"}},
        {{"Dreierpasch"}, {"Alle Augen"}},
        {{"Viererpasch"}, {"Alle Augen"}},
        {{"Full House"}, {"25 Pkt."}},
        {{"Kleine Stra\341e"}, {"30 Pkt."}},
        {{"Gro\341e Stra\341e"}, {"40 Pkt."}},
        {{"Kwibo"}, {"50 Pkt."}},
        {{"Chance"}, {"Alle Augen"}},
    }},
    .total_labels = {{
        {{"Zwischensumme"}, {}},
        {{"Bonus > 62"}, {"PLUS 35 Pkt."}},
        {{"Summe oben"}, {}},
        {{"Summe unten"}, {}},
        {{"Summe oben"}, {}},
        {{"ENDSUMME"}, {}},
    }},
    .final_score = {"SIE HABEN", " PUNKTE"},
    .score_reached = {"!! ERREICHT !!"},
    .play_again = {"NOCH EINMAL SPIELEN?"},
    .yes_button = {"JA"},
    .no_button = {"NEIN"},
    .page = {.full_screen = "Vollbild",
             .play_again = "Noch einmal spielen",
             .turn_device = "Drehen Sie Ihr Ger\x84t quer, dann wird das Spiel gr\x94\341er.",
             .languages = "Sprache",
             .in_this_language = "Das Spiel auf Deutsch",
             .description = "KWIBO, das W\x81rfelspiel: dreizehnmal mit f\x81nf W\x81rfeln "
                            "werfen und den Spielblock f\x81llen.",
             .picture = "Der Bildschirm des Spiels"},
    .desktop = {.generic_name = "W\x81rfelspiel",
                .comment = "Dreizehnmal mit f\x81nf W\x81rfeln werfen und den Spielblock f\x81llen",
                .keywords = "w\x81rfeln;W\x81rfel;Spiel;",
                .play_in = kPlayIn},
};

}  // namespace kwibo
