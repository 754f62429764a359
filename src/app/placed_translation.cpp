// The rule that puts each translated text where the Dutch one stands.
#include "app/placed_translation.h"

#include <cstddef>
#include <stdexcept>
#include <string>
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

PlacedText InButton(const Rect& button, const PlacedText& dutch, const TranslatedText& words) {
  return Placed(dutch, words,
                CentredIn(button, InsideOutline(button), Of(dutch), words.text.size()));
}

PlacedText InDialog(const PlacedText& dutch, const TranslatedText& words) {
  return Placed(dutch, words,
                CentredIn(kDialog, InsideOutline(kDialog), Of(dutch), words.text.size()));
}

// Centred on the Dutch text, closing up to keep within the screen's width.
PlacedText OnDutch(const PlacedText& dutch, const TranslatedText& words) {
  constexpr Rect kScreenWide{0, 0, Screen::kWidth - 1, Screen::kHeight - 1};
  return Placed(dutch, words,
                CentredIn(CellsOf(Of(dutch)), kScreenWide, Of(dutch), words.text.size()));
}

PlacedText FromDutchStart(const PlacedText& dutch, const TranslatedText& words) {
  return Placed(dutch, words, AtStart(Of(dutch)));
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
std::vector<HelpLine> HelpPageOf(int page, std::span<const HelpLine> dutch,
                                 const TranslatedHelpPage& words) {
  if (words.lines.size() != dutch.size()) {
    throw std::logic_error("help page " + std::to_string(page) + " of a translation has " +
                           std::to_string(words.lines.size()) + " lines, the Dutch page " +
                           std::to_string(dutch.size()));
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
    help_pages_[page] =
        HelpPageOf(static_cast<int>(page) + 1, dutch.help_pages[page], words.help_pages[page]);
    texts_.help_pages[page] = help_pages_[page];
  }
  texts_.credit_line = OnDutch(dutch.credit_line, words.credit_line);
  texts_.no_mouse = words.no_mouse;
  texts_.farewell = words.farewell;
  for (std::size_t i = 0; i < kMenuButtonAreas.size(); ++i) {
    texts_.menu_buttons[i] =
        InButton(kMenuButtonAreas[i], dutch.menu_buttons[i], words.menu_buttons[i]);
  }
  texts_.help_menu_button =
      InButton(kMenuButtonArea, dutch.help_menu_button, words.help_menu_button);
  texts_.info_country = FromDutchStart(dutch.info_country, words.info_country);
  texts_.info_programmer = FromDutchStart(dutch.info_programmer, words.info_programmer);
  texts_.info_contact = FromDutchStart(dutch.info_contact, words.info_contact);
  texts_.info_click = OnDutch(dutch.info_click, words.info_click);
  texts_.throw_button = InButton(kThrowButton, dutch.throw_button, words.throw_button);
  texts_.stop_button = InButton(kStopButton, dutch.stop_button, words.stop_button);
  texts_.ask_for_throw = Placed(
      dutch.ask_for_throw, words.ask_for_throw,
      CentredIn(kStatusBox, kStatusBox, Of(dutch.ask_for_throw), words.ask_for_throw.text.size()));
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
  texts_.score_reached = InDialog(dutch.score_reached, words.score_reached);
  texts_.play_again = InDialog(dutch.play_again, words.play_again);
  texts_.yes_button = InButton(kYesButton, dutch.yes_button, words.yes_button);
  texts_.no_button = InButton(kNoButton, dutch.no_button, words.no_button);
  texts_.page = words.page;
  texts_.desktop = words.desktop;
}

}  // namespace kwibo
