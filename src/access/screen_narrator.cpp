// ScreenNarrator: which screen waits, what changed since, told to the machine.
#include "access/screen_narrator.h"

#include <utility>
#include <vector>

#include "access/page_lines.h"
#include "access/spoken_text.h"
#include "game/category_rules.h"
#include "game/game_layout.h"

namespace kwibo {
namespace {

// A page of text arrives with its name, then its lines as they stand: they
// run on from one line to the next, as sentences do.
std::string PageNews(const ScreenDescription& page) {
  // Only the title goes through Sentences; the lines follow unchanged, each after a line break, so
  // a sentence that runs over two lines isn't cut.
  std::string news = Sentences({page.title});
  for (const std::string& line : page.lines) news.append("\n").append(line);
  return news;
}

}  // namespace

// Compares with what the last Tell recorded, so it must be asked before Tell. The page counts too:
// going from help page 1 to 2 is new, while the other screens all use page 0.
bool ScreenNarrator::IsNew(Shown shown, int page) const {
  return shown != shown_ || page != page_;
}

// The one place that records the screen shown and sets the language; each wait ends here, after
// its news is made.
void ScreenNarrator::Tell(Shown shown, int page, ScreenDescription& screen) {
  shown_ = shown;
  page_ = page;
  screen.language = language_;
  machine_.DescribeScreen(screen);
}

// Areas and texts are paired by index, so the areas must come in the order of menu_buttons.
void ScreenNarrator::MainMenuWaits(std::span<const Rect, 4> button_areas) {
  ScreenDescription menu{.title = SpokenText(texts_.spoken.main_menu)};
  for (std::size_t i = 0; i < button_areas.size(); ++i) {
    menu.targets.push_back({button_areas[i], SpokenText(texts_.menu_buttons[i].text)});
  }
  // When the same menu waits again, news stays empty.
  if (IsNew(Shown::kMainMenu)) menu.news = Sentences({menu.title});
  Tell(Shown::kMainMenu, 0, menu);
}

void ScreenNarrator::HelpPageWaits(int page, std::span<const ExampleThrow> examples,
                                   const HelpButtons& buttons) {
  // PageLines needs the placed texts side by side in memory, so they are copied out of the help
  // lines.
  std::vector<PlacedText> texts;
  for (const HelpLine& line : texts_.help_pages[static_cast<std::size_t>(page - 1)]) {
    texts.push_back(line.text);
  }
  ScreenDescription help{.title = SpokenText(texts_.spoken.help),
                         .lines = PageLines(texts, examples),
                         .targets = {{buttons.previous, SpokenText(texts_.spoken.previous_page)},
                                     {buttons.menu, SpokenText(texts_.help_menu_button.text)},
                                     {buttons.next, SpokenText(texts_.spoken.next_page)}}};
  if (IsNew(Shown::kHelpPage, page)) help.news = PageNews(help);
  Tell(Shown::kHelpPage, page, help);
}

// The order of this list doesn't set the reading order: PageLines sorts by where each text is
// drawn.
void ScreenNarrator::InfoWaits(const PlacedText& maker_name, const Rect& anywhere) {
  const std::vector<PlacedText> texts{maker_name, texts_.info_country, texts_.info_programmer,
                                      texts_.info_contact, texts_.info_click};
  ScreenDescription info{.title = SpokenText(texts_.spoken.info),
                         .lines = PageLines(texts, {}),
                         .targets = {{anywhere, SpokenText(texts_.spoken.back_to_menu)}}};
  if (IsNew(Shown::kInfo)) info.news = PageNews(info);
  Tell(Shown::kInfo, 0, info);
}

// Compares the state with the snapshot of the last game wait and reports the first change found: a
// scoring before a throw, a throw before a hold. For a scoring it also stores the row's points in
// points_, so it does more than make text.
std::string ScreenNarrator::GameNews() {
  const GameState& now = game_;
  const GameState& before = last_game_;
  for (int row = 1; row <= kRowCount; ++row) {
    const auto at = static_cast<std::size_t>(row - 1);
    if (now.UsedRows[at] == '1' && before.UsedRows[at] != '1') {
      // A scoring leaves the dice as they were thrown.
      points_[at] = RowPoints(now.DiceString, row);
      return ScoringNews(texts_, now, row, points_[at]);
    }
  }
  // Only a rise counts as a throw; a count that falls back to 0 is not announced as one.
  if (now.ThrowCount > before.ThrowCount) return ThrowNews(texts_, now);
  for (int die = 1; die <= kDiceCount; ++die) {
    const auto at = static_cast<std::size_t>(die - 1);
    if (now.HoldMask[at] != before.HoldMask[at]) return HoldNews(texts_, now, die);
  }
  return {};
}

// The order matters: make the news, describe the screen, take the snapshot, then Tell. Until Tell
// runs, both IsNew calls give the same answer.
void ScreenNarrator::TurnWaits() {
  std::string news;
  if (IsNew(Shown::kGame)) {
    // Coming from another screen starts with an empty sheet of points, and GameNews is skipped
    // because the snapshot belongs to an earlier stay.
    points_ = {};
  } else {
    // Must run before DescribeGameScreen, which reads the points that GameNews stores for a row
    // just scored.
    news = GameNews();
  }
  ScreenDescription game = DescribeGameScreen(texts_, game_, points_);
  const std::string& status = game.lines.front();
  if (IsNew(Shown::kGame)) {
    game.news = Sentences({game.title, status});
  } else if (game_.UsedRows != last_game_.UsedRows) {
    // The next turn begins with the scoring.
    game.news = Sentences({news, status});
  } else {
    game.news = std::move(news);
  }
  // Taken only after the comparisons above; any earlier and no change would be found.
  last_game_ = game_;
  Tell(Shown::kGame, 0, game);
}

// Leaves last_game_ alone, so GameNews can still find the final scoring against the last turn's
// snapshot. It reads shown_ before Tell overwrites it, to know whether the game screen came just
// before.
void ScreenNarrator::DialogWaits() {
  ScreenDescription dialog = DescribeDialog(texts_, game_);
  if (IsNew(Shown::kDialog)) {
    // The dialog opens on the last scoring.
    std::vector<std::string> news{shown_ == Shown::kGame ? GameNews() : std::string(),
                                  dialog.title};
    news.insert(news.end(), dialog.lines.begin(), dialog.lines.end());
    dialog.news = Sentences(news);
  }
  Tell(Shown::kDialog, 0, dialog);
}

}  // namespace kwibo
