// The English words, each drawn where the Dutch text stands.
#include "text/translation.h"

namespace kwibo {
namespace {

// These lines carry no colour or position, so only their order ties them to the Dutch page: entry
// n here belongs to line n there, and both pages have 20. Leaving out one line would set "This
// program is controlled..." against the magenta heading's place. Sentences are wrapped by hand. At
// 9 pixels a character from x 10, 70 characters fit on the 640-pixel screen; the longest line here
// has 68 and ends near 622.
constexpr std::string_view kPage1[] = {
    "Page 1 of 4",
    "INTRODUCTION",
    "You are now in the help of yet another new program written by",
    "DWO-SOFTWARE. This game gives you the chance to perfect your 'kwibo'",
    "technique.",
    "In this help you will find, among other things:",
    "- Instructions",
    "- The aim of the game",
    "- The rules",
    "INSTRUCTIONS",
    "This program is controlled by the mouse alone, so it can only be",
    "played with a mouse. Only the left mouse button is used. Click the",
    "button of your choice to choose something, for example 'roll'.",
    "On your last 2 rolls you may set some dice aside. You do this by",
    "clicking the dice you do not want to roll again, so that the edge",
    "of the die turns red.",
    "Clicking a die with a red edge turns it (the edge) blue again, and",
    "it is rolled along again. When you think you have good dice, you",
    "can choose on the score sheet by clicking the right row (for",
    "example the Full house row).",
};

// The Dutch page has 15 lines and so has this one. The rule under "ONES TO SIXES" takes two lines
// in English and three in Dutch, so an empty entry fills the third place and keeps "Example:"
// level with "Voorbeeld:" at 290. The last entry is shorter than its Dutch line, which also holds
// "cq." after a run of spaces, at 10 + 37 x 9 = 343; the English word for it is placed on its own
// in kPage2Own.
constexpr std::string_view kPage2[] = {
    "Page 2 of 4",
    "AIM OF THE GAME",
    "The aim of this program is to roll, in three tries, a certain",
    "combination that earns you points.",
    "During the last two rolls you can keep one or more dice by not",
    "rolling them again.",
    "RULES",
    "ONES TO SIXES",
    "These rows count the dice of a combination that show the row's",
    "value, which is one of the six values a die can have.",
    "",
    "Example:",
    "This would have scored 9 (3x3) points if you had chosen Threes.",
    "THREE/FOUR OF A KIND",
    "Example:",
};
// "or" stands between the two examples' dice, centred where the Dutch page has "cq.".
constexpr PlacedText kPage2Own[] = {{"or", {347, 386}}};

// As in Dutch, 13 lines: the page number, then heading, condition, example and result for each of
// three rows. The row names and the points 25, 30 and 40 should agree with row_labels and the
// spoken row_rules further down, since nothing derives one from the other.
constexpr std::string_view kPage3[] = {
    "Page 3 of 4",
    "FULL HOUSE",
    "For a Full house you need three of a kind and a pair.",
    "Example:",
    "This earns you 25 points.",
    "SMALL STRAIGHT",
    "You need 4 dice with consecutive values.",
    "Example:",
    "Here you have 2/3/4/5 in a row, which earns you 30 points.",
    "LARGE STRAIGHT",
    "All the dice must have consecutive values.",
    "Example:",
    "Here you have 1/2/3/4/5 in a row, which earns you 40 points.",
};

// Nine lines, matching the Dutch page one for one. The closing sum has to stay equal to the Dutch
// one, as both describe the same five dice, 6, 4, 2, 2 and 1, which make 15.
constexpr std::string_view kPage4[] = {
    "Page 4 of 4",
    "KWIBO",
    "You need five dice showing the same value.",
    "Example:",
    "This earns you 50 points.",
    "CHANCE",
    "It does not matter what combination you have: all the pips count.",
    "Example:",
    "Here this earns you 6 + 4 + 2 x 2 + 1 = 15 points.",
};

// The phrases are in this table's own language, while the codes and their order are those of the
// Dutch list. Both files can use the names kPlayIn and kPage1 to kPage4 because each keeps them in
// an unnamed namespace. The desktop texts below refer to this array.
constexpr PlayInWords kPlayIn[] = {{"en", "Play in English"}, {"de", "Play in German"}};

}  // namespace

// PLAY and QUIT line up with HELP and INFO, and two of the dialog's lines
// stand a pixel left of their centre.
constexpr Translation kEnglishTranslation{
    .credit_line = {"A game by DWO-SOFTWARE"},
    .no_mouse = "Microsoft mouse not found",
    .farewell = "Adios: see you next time !!!",
    .menu_buttons = {{{"PLAY", -1}, {"HELP"}, {"INFO"}, {"QUIT", -1}}},
    .help_menu_button = {"MENU"},
    .help_pages = {{{kPage1}, {kPage2, kPage2Own}, {kPage3}, {kPage4}}},
    .info_country = {"NETHERLANDS"},
    .info_programmer = {"Programmer: the DWO-SOFTWARE team"},
    .info_contact = {"Contact: there is no address to write to."},
    .info_click = {"<< CLICK THE MOUSE TO GO TO THE MENU >>"},
    .throw_button = {"ROLL"},
    .stop_button = {"STOP"},
    .ask_for_throw = {"ROLL THE DICE"},
    .throw_number = {"ROLL ", ""},
    .row_labels = {{
        {{"Ones"}, {"Count 1's"}},
        {{"Twos"}, {"Count 2's"}},
        {{"Threes"}, {"Count 3's"}},
        {{"Fours"}, {"Count 4's"}},
        {{"Fives"}, {"Count 5's"}},
        {{"Sixes"}, {"Count 6's"}},
        {{"Three of a kind"}, {"All dice"}},
        {{"Four of a kind"}, {"All dice"}},
        {{"Full house"}, {"25 pts."}},
        {{"Small straight"}, {"30 pts."}},
        {{"Large straight"}, {"40 pts."}},
        {{"Kwibo"}, {"50 pts."}},
        {{"Chance"}, {"All dice"}},
    }},
    .total_labels = {{
        {{"Subtotal"}, {}},
        {{"Bonus > 62"}, {"PLUS 35 pts."}},
        {{"Upper total"}, {}},
        {{"Lower total"}, {}},
        {{"Upper total"}, {}},
        {{"GRAND TOTAL"}, {}},
    }},
    .final_score = {"YOU SCORED", " POINTS"},
    .score_reached = {"!! WELL DONE !!", -1},
    .play_again = {"PLAY AGAIN?", -1},
    .yes_button = {"YES"},
    .no_button = {"NO"},
    .page = {.full_screen = "Full screen",
             .play_again = "Play again",
             .turn_device = "Turn your device sideways to make the game bigger.",
             .languages = "Language",
             .in_this_language = "The game in English",
             .description = "KWIBO, the dice game: throw five dice thirteen times "
                            "and fill in the score sheet.",
             .picture = "The game's screen"},
    .desktop = {.generic_name = "Dice game",
                .comment = "Throw five dice thirteen times and fill the score sheet",
                .keywords = "dice;game;score;",
                .play_in = kPlayIn,
                .play_with_speech = "Play with speech"},
    .spoken = {.main_menu = "Main menu",
               .help = "Help",
               .info = "Information",
               .game = "Game",
               .dialog = "End of the game",
               .previous_page = "previous page",
               .next_page = "next page",
               .back_to_menu = "back to the menu",
               .die = "die",
               .faces = {"one", "two", "three", "four", "five", "six"},
               .kept = "kept",
               .released = "released",
               .row_rules = {"count the ones", "count the twos", "count the threes",
                             "count the fours", "count the fives", "count the sixes", "all dice",
                             "all dice", "25 points", "30 points", "40 points", "50 points",
                             "all dice"},
               .scored = "used",
               .point = "point",
               .points = "points"},
};

}  // namespace kwibo
