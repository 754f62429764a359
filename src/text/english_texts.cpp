// The English texts, at the places of the Dutch ones.
#include "text/program_texts.h"

namespace kwibo {
namespace {

// Each line stands where its Dutch counterpart does; the page number ends
// where the Dutch one ends, and "or" sits between the two examples' dice.
constexpr HelpLine kPage1[] = {
    {vga::kYellow, {"Page 1 of 4", {527, 50}}},
    {vga::kMagenta, {"INTRODUCTION", {10, 50}}},
    {vga::kBlack, {"You are now in the help of yet another new program written by", {10, 82}}},
    {{}, {"DWO-SOFTWARE. This game gives you the chance to perfect your 'kwibo'", {10, 98}}},
    {{}, {"technique.", {10, 114}}},
    {{}, {"In this help you will find, among other things:", {10, 130}}},
    {{}, {"- Instructions", {10, 146}}},
    {{}, {"- The aim of the game", {10, 162}}},
    {{}, {"- The rules", {10, 178}}},
    {vga::kMagenta, {"INSTRUCTIONS", {10, 210}}},
    {vga::kBlack, {"This program is controlled by the mouse alone, so it can only be", {10, 242}}},
    {{}, {"played with a mouse. Only the left mouse button is used. Click the", {10, 258}}},
    {{}, {"button of your choice to choose something, for example 'roll'.", {10, 274}}},
    {{}, {"On your last 2 rolls you may set some dice aside. You do this by", {10, 306}}},
    {{}, {"clicking the dice you do not want to roll again, so that the edge", {10, 322}}},
    {{}, {"of the die turns red.", {10, 338}}},
    {{}, {"Clicking a die with a red edge turns it (the edge) blue again, and", {10, 354}}},
    {{}, {"it is rolled along again. When you think you have good dice, you", {10, 370}}},
    {{}, {"can choose on the score sheet by clicking the right row (for", {10, 386}}},
    {{}, {"example the Full house row).", {10, 402}}},
};

constexpr HelpLine kPage2[] = {
    {vga::kYellow, {"Page 2 of 4", {527, 50}}},
    {vga::kMagenta, {"AIM OF THE GAME", {10, 50}}},
    {vga::kBlack, {"The aim of this program is to roll, in three tries, a certain", {10, 82}}},
    {{}, {"combination that earns you points.", {10, 98}}},
    {{}, {"During the last two rolls you can keep one or more dice by not", {10, 114}}},
    {{}, {"rolling them again.", {10, 130}}},
    {vga::kMagenta, {"RULES", {10, 162}}},
    {vga::kRed, {"ONES TO SIXES", {10, 194}}},
    {vga::kBlack, {"These rows count the dice of a combination that show the row's", {10, 226}}},
    {{}, {"value, which is one of the six values a die can have.", {10, 242}}},
    {{}, {"Example:", {10, 290}}},
    {{}, {"This would have scored 9 (3x3) points if you had chosen Threes.", {10, 322}}},
    {vga::kRed, {"THREE/FOUR OF A KIND", {10, 354}}},
    {vga::kBlack, {"Example:", {10, 386}}},
    {{}, {"or", {347, 386}}},
};

constexpr HelpLine kPage3[] = {
    {vga::kYellow, {"Page 3 of 4", {527, 50}}},
    {vga::kRed, {"FULL HOUSE", {10, 50}}},
    {vga::kBlack, {"For a Full house you need three of a kind and a pair.", {10, 82}}},
    {{}, {"Example:", {10, 114}}},
    {{}, {"This earns you 25 points.", {10, 146}}},
    {vga::kRed, {"SMALL STRAIGHT", {10, 178}}},
    {vga::kBlack, {"You need 4 dice with consecutive values.", {10, 210}}},
    {{}, {"Example:", {10, 242}}},
    {{}, {"Here you have 2/3/4/5 in a row, which earns you 30 points.", {10, 274}}},
    {vga::kRed, {"LARGE STRAIGHT", {10, 306}}},
    {vga::kBlack, {"All the dice must have consecutive values.", {10, 338}}},
    {{}, {"Example:", {10, 370}}},
    {{}, {"Here you have 1/2/3/4/5 in a row, which earns you 40 points.", {10, 402}}},
};

constexpr HelpLine kPage4[] = {
    {vga::kYellow, {"Page 4 of 4", {527, 50}}},
    {vga::kRed, {"KWIBO", {10, 50}}},
    {vga::kBlack, {"You need five dice showing the same value.", {10, 82}}},
    {{}, {"Example:", {10, 114}}},
    {{}, {"This earns you 50 points.", {10, 146}}},
    {vga::kRed, {"CHANCE", {10, 178}}},
    {vga::kBlack, {"It does not matter what combination you have: all the pips count.", {10, 210}}},
    {{}, {"Example:", {10, 242}}},
    {{}, {"Here this earns you 6 + 4 + 2 x 2 + 1 = 15 points.", {10, 274}}},
};

// The sheet's labels: the row's name from x 13, its rule from x 139. The
// longest names close up to spacing 0 to stay inside their column.
constexpr SheetLineLabels Labels(std::string_view left, std::string_view right, int y,
                                 int left_spacing = 1) {
  return {{left, {13, y}, left_spacing}, {right, {139, y}}};
}

}  // namespace

// The buttons' labels and the dialog's lines are centred where the Dutch ones are.
constexpr ProgramTexts kEnglishTexts{
    .credit_line = {"A game by DWO-SOFTWARE", {225, 463}, 2},
    .no_mouse = "Microsoft mouse not found",
    .farewell = "Adios: see you next time !!!",
    .menu_buttons = {{
        {"PLAY", {283, 82}, 3, 2},
        {"HELP", {283, 162}, 3, 2},
        {"INFO", {283, 242}, 3, 2},
        {"QUIT", {283, 322}, 3, 2},
    }},
    .help_menu_button = {"MENU", {303, 432}},
    .help_pages = {kPage1, kPage2, kPage3, kPage4},
    .info_country = {"NETHERLANDS", {500, 84}},
    .info_programmer = {"Programmer: the DWO-SOFTWARE team", {10, 286}},
    .info_contact = {"Contact: there is no address to write to.", {10, 302}},
    .info_click = {"<< CLICK THE MOUSE TO GO TO THE MENU >>", {158, 440}},
    .throw_button = {"ROLL", {481, 310}, 2, 2},
    .stop_button = {"STOP", {481, 390}, 2, 2},
    .ask_for_throw = {"ROLL THE DICE", {406, 180}, 1, 2},
    .throw_number = {"ROLL ", "", {434, 180}, 4, 3},
    .row_labels = {{
        Labels("Ones", "Count 1's", 72),
        Labels("Twos", "Count 2's", 90),
        Labels("Threes", "Count 3's", 108),
        Labels("Fours", "Count 4's", 128),
        Labels("Fives", "Count 5's", 146),
        Labels("Sixes", "Count 6's", 164),
        Labels("Three of a kind", "All dice", 252, 0),
        Labels("Four of a kind", "All dice", 270, 0),
        Labels("Full house", "25 pts.", 288),
        Labels("Small straight", "30 pts.", 306, 0),
        Labels("Large straight", "40 pts.", 324, 0),
        Labels("Kwibo", "50 pts.", 342),
        Labels("Chance", "All dice", 360),
    }},
    .total_labels = {{
        Labels("Subtotal", "", 180),
        Labels("Bonus > 62", "PLUS 35 pts.", 198),
        Labels("Upper total", "", 216),
        Labels("Lower total", "", 378),
        Labels("Upper total", "", 396),
        Labels("GRAND TOTAL", "", 414),
    }},
    .final_score = {"YOU SCORED", " POINTS", {227, 165}},
    .score_reached = {"!! WELL DONE !!", {253, 181}},
    .play_again = {"PLAY AGAIN?", {271, 214}},
    .yes_button = {"YES", {245, 242}, 2, 2},
    .no_button = {"NO", {354, 242}, 2, 2},
};

}  // namespace kwibo
