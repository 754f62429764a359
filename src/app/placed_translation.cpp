// The rule that puts each translated text where the Dutch one stands.
#include "app/placed_translation.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "game/end_of_game.h"
#include "game/format_score.h"
#include "game/game_layout.h"
#include "game/score_sheet_layout.h"
#include "platform/pc/screen.h"
#include "text/draw_button.h"

namespace kwibo {
namespace {

// What the rule needs to know of a text: where it stands, how it is drawn,
// and how many characters it has.
struct Setting {
  Point at;
  int spacing;
  int scale;
  std::size_t count;
};

Setting Of(const PlacedText& text) {
  return {text.at, text.spacing, text.scale, text.text.size()};
}
// With a number of `digits` characters between the two parts.
Setting Of(const TextAroundNumber& text, std::size_t digits) {
  return {text.at, text.spacing, text.scale, text.before.size() + digits + text.after.size()};
}

// The throw's number is one digit.
constexpr std::size_t kThrowDigits = 1;

// The width of the character cells of `count` characters, as DrawText advances.
int CellsWidth(std::size_t count, int spacing, int scale) {
  if (count == 0) return 0;
  return static_cast<int>(count - 1) * (8 * scale + spacing) + 8 * scale;
}

// The Dutch text's spacing, or as much less, down to none, as `count`
// characters need to take no more than `room` pixels.
int SpacingWithin(int room, std::size_t count, const Setting& dutch) {
  int spacing = dutch.spacing;
  while (spacing > 0 && CellsWidth(count, spacing, dutch.scale) > room) --spacing;
  return spacing;
}

// Half of a number of pixels, a half pixel rounded up.
int HalfUp(int pixels) {
  return pixels >= 0 ? (pixels + 1) / 2 : -(-pixels / 2);
}

// Where a text of `count` characters starts, and its spacing.
struct Place {
  int x;
  int spacing;
};

Place AtStart(const Setting& dutch) {
  return {dutch.at.x, dutch.spacing};
}

// From the Dutch text's start, closing up to end by the column `right`.
Place FromStart(const Setting& dutch, std::size_t count, int right) {
  return {dutch.at.x, SpacingWithin(right - dutch.at.x + 1, count, dutch)};
}

// Ending where the Dutch text ends.
Place ToEnd(const Setting& dutch, std::size_t count) {
  const int end = dutch.at.x + CellsWidth(dutch.count, dutch.spacing, dutch.scale);
  return {end - CellsWidth(count, dutch.spacing, dutch.scale), dutch.spacing};
}

// Centred in the box, closing up to keep within the room.
Place CentredIn(const Rect& box, const Rect& room, const Setting& dutch, std::size_t count) {
  const int spacing = SpacingWithin(room.width(), count, dutch);
  return {box.x1 + HalfUp(box.width() - CellsWidth(count, spacing, dutch.scale)), spacing};
}

// The columns of the Dutch text's cells: the box of a text centred on it.
Rect CellsOf(const Setting& dutch) {
  return Rect::Sized(dutch.at.x, dutch.at.y, CellsWidth(dutch.count, dutch.spacing, dutch.scale),
                     16 * dutch.scale);
}

PlacedText Placed(const PlacedText& dutch, const TranslatedText& words, Place place) {
  if (words.text == dutch.text) place = AtStart(Of(dutch));
  return {words.text, {place.x + words.nudge, dutch.at.y}, place.spacing, dutch.scale};
}

TextAroundNumber Placed(const TextAroundNumber& dutch, const TranslatedTextAroundNumber& words,
                        Place place) {
  if (words.before == dutch.before && words.after == dutch.after) {
    place = {dutch.at.x, dutch.spacing};
  }
  return {words.before, words.after, {place.x, dutch.at.y}, place.spacing, dutch.scale};
}

// How a text that stands alone on its screen takes the Dutch one's place.
enum class Stand {
  kFromStart,      // where the Dutch text starts
  kOnDutch,        // centred on the Dutch text, within the screen's width
  kInBox,          // centred in the box
  kInOutlinedBox,  // centred in the box, clear of its outline
};

struct Slot {
  PlacedText ProgramTexts::*placed;
  TranslatedText Translation::*words;
  Stand stand;
  Rect box{};
};

// Each text alone on its screen and where it stands; the menu's buttons, the
// sheet's labels, the help pages and the texts around a number follow.
constexpr Slot kSlots[] = {
    {&ProgramTexts::credit_line, &Translation::credit_line, Stand::kOnDutch},
    {&ProgramTexts::help_menu_button, &Translation::help_menu_button, Stand::kInOutlinedBox,
     kMenuButtonArea},
    {&ProgramTexts::info_country, &Translation::info_country, Stand::kFromStart},
    {&ProgramTexts::info_programmer, &Translation::info_programmer, Stand::kFromStart},
    {&ProgramTexts::info_contact, &Translation::info_contact, Stand::kFromStart},
    {&ProgramTexts::info_click, &Translation::info_click, Stand::kOnDutch},
    {&ProgramTexts::throw_button, &Translation::throw_button, Stand::kInOutlinedBox, kThrowButton},
    {&ProgramTexts::stop_button, &Translation::stop_button, Stand::kInOutlinedBox, kStopButton},
    {&ProgramTexts::ask_for_throw, &Translation::ask_for_throw, Stand::kInBox, kStatusBox},
    {&ProgramTexts::score_reached, &Translation::score_reached, Stand::kInOutlinedBox, kDialog},
    {&ProgramTexts::play_again, &Translation::play_again, Stand::kInOutlinedBox, kDialog},
    {&ProgramTexts::yes_button, &Translation::yes_button, Stand::kInOutlinedBox, kYesButton},
    {&ProgramTexts::no_button, &Translation::no_button, Stand::kInOutlinedBox, kNoButton},
};

PlacedText StandingAs(Stand stand, const Rect& box, const PlacedText& dutch,
                      const TranslatedText& words) {
  constexpr Rect kScreenWide{0, 0, Screen::kWidth - 1, Screen::kHeight - 1};
  const Setting setting = Of(dutch);
  const std::size_t count = words.text.size();
  switch (stand) {
    case Stand::kFromStart:
      return Placed(dutch, words, AtStart(setting));
    case Stand::kOnDutch:
      return Placed(dutch, words, CentredIn(CellsOf(setting), kScreenWide, setting, count));
    case Stand::kInBox:
      return Placed(dutch, words, CentredIn(box, box, setting, count));
    case Stand::kInOutlinedBox:
      break;
  }
  return Placed(dutch, words, CentredIn(box, InsideOutline(box), setting, count));
}

// The last column of the sheet's column that a label from x stands in.
int ColumnEnd(int x) {
  for (const int line : kColumnLines) {
    if (line > x) return line - 1;
  }
  return kSheet.x2 - 1;
}

template <std::size_t kLines>
std::array<SheetLineLabels, kLines> SheetLabelsOf(
    const std::array<SheetLineLabels, kLines>& dutch,
    const std::array<SheetLabels<TranslatedText>, kLines>& words) {
  const auto label = [](const PlacedText& dutch_label, const TranslatedText& translated) {
    return Placed(dutch_label, translated,
                  FromStart(Of(dutch_label), translated.text.size(), ColumnEnd(dutch_label.at.x)));
  };
  std::array<SheetLineLabels, kLines> placed;
  for (std::size_t i = 0; i < kLines; ++i) {
    placed[i] = {label(dutch[i].left, words[i].left), label(dutch[i].right, words[i].right)};
  }
  return placed;
}

// A help page's first line is its number, at the top right; the others run
// from the page's left edge.
std::vector<HelpLine> HelpPageOf(std::span<const HelpLine> dutch, const TranslatedHelpPage& words) {
  if (words.lines.size() != dutch.size()) {
    throw std::logic_error("a translated help page needs a line for each line of the Dutch page");
  }
  std::vector<HelpLine> lines;
  for (std::size_t i = 0; i < dutch.size(); ++i) {
    const PlacedText& dutch_line = dutch[i].text;
    const TranslatedText translated{words.lines[i]};
    const Place place =
        i == 0 ? ToEnd(Of(dutch_line), translated.text.size()) : AtStart(Of(dutch_line));
    lines.push_back({dutch[i].colour, Placed(dutch_line, translated, place)});
  }
  for (const PlacedText& own : words.own_texts) lines.push_back({std::nullopt, own});
  return lines;
}

}  // namespace

PlacedTranslation::PlacedTranslation(const Translation& words) {
  const ProgramTexts& dutch = kDutchTexts;
  for (std::size_t page = 0; page < help_pages_.size(); ++page) {
    help_pages_[page] = HelpPageOf(dutch.help_pages[page], words.help_pages[page]);
    texts_.help_pages[page] = help_pages_[page];
  }
  for (const Slot& slot : kSlots) {
    texts_.*slot.placed = StandingAs(slot.stand, slot.box, dutch.*slot.placed, words.*slot.words);
  }
  for (std::size_t i = 0; i < kMenuButtonAreas.size(); ++i) {
    texts_.menu_buttons[i] = StandingAs(Stand::kInOutlinedBox, kMenuButtonAreas[i],
                                        dutch.menu_buttons[i], words.menu_buttons[i]);
  }
  texts_.no_mouse = words.no_mouse;
  texts_.farewell = words.farewell;
  const std::size_t throw_number_count =
      words.throw_number.before.size() + kThrowDigits + words.throw_number.after.size();
  texts_.throw_number = Placed(
      dutch.throw_number, words.throw_number,
      CentredIn(kStatusBox, kStatusBox, Of(dutch.throw_number, kThrowDigits), throw_number_count));
  texts_.row_labels = SheetLabelsOf(dutch.row_labels, words.row_labels);
  texts_.total_labels = SheetLabelsOf(dutch.total_labels, words.total_labels);
  // The total as FormatScore writes any.
  const std::size_t total_digits = FormatScore(0).size();
  const std::size_t final_score_count =
      words.final_score.before.size() + total_digits + words.final_score.after.size();
  texts_.final_score = Placed(dutch.final_score, words.final_score,
                              CentredIn(kDialog, InsideOutline(kDialog),
                                        Of(dutch.final_score, total_digits), final_score_count));
  texts_.page = words.page;
  texts_.desktop = words.desktop;
  texts_.spoken = words.spoken;
}

}  // namespace kwibo
