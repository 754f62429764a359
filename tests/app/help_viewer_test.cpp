/*
 * Runs the program with scripted clicks that open the help viewer from the main menu, then checks
 * which page is shown, how often it beeped and whether anything was redrawn. RunHelp queues the
 * clicks and plays them, and PageShown works out the page from the finished screen alone, without
 * asking the program. Several tests compare two separate runs that differ in a few clicks, so the
 * run with fewer clicks serves as the reference.
 */
#include "app/help_viewer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/help_pages.h"
#include "app/start_up.h"
#include "support/scripted_run.h"
#include "text/load_font.h"

namespace kwibo::testing {
namespace {

using Spot = std::pair<int, int>;

constexpr Spot kHelpButton{300, 175};
// The buttons' outermost accepted pixels, one inside their yellow outlines.
constexpr Spot kPrevious{11, 431};
constexpr Spot kNext{629, 449};
constexpr Spot kMenu{369, 449};

// A run that opens the help viewer and then clicks the given spots.
void RunHelp(ScriptedRun& run, const std::vector<Spot>& clicks) {
  // The click that opens the viewer comes first, and the whole script is queued before Run()
  // starts.
  run.machine.mouse().Click(kHelpButton.first, kHelpButton.second);
  for (const auto& [x, y] : clicks) run.machine.mouse().Click(x, y);
  run.Run();
}

// The page the viewer shows: the one whose fresh drawing over a cleared page
// area reproduces the whole screen exactly; 0 when none does.
int PageShown(const ScriptedRun& run) {
  // The comparison page must be drawn with the font the program uses, so it is loaded under the
  // same file name.
  GlyphTable glyphs;
  LoadFont(kFontFileName, glyphs);
  for (int page = 1; page <= kHelpPageCount; ++page) {
    // Starting from a copy of the final screen carries over the title bars and buttons. Only the
    // page area is cleared and redrawn, so only that area decides the match.
    Screen expected = run.machine.screen();
    expected.FilledBox(kHelpPageLeft, kHelpPageTop, kHelpPageRight, kHelpPageBottom,
                       vga::kLightGrey);
    DrawHelpPage(expected, glyphs, page, kDutchTexts);
    if (expected.pixels() == run.machine.screen().pixels()) return page;
  }
  return 0;
}

TEST(HelpViewer, PagesBetweenOneAndFourAndBeepsAtEitherEnd) {
  // In "both ends", two clicks on previous at page 1 beep twice, three on next lead to page 4, and
  // the fourth beeps again: page 4 with 3 beeps.
  const struct {
    const char* name;
    std::vector<Spot> clicks;
    int page, beeps;
  } cases[] = {
      {"opens on page 1", {}, 1, 0},
      {"previous on page 1", {kPrevious}, 1, 1},
      {"next", {kNext}, 2, 0},
      {"next, previous", {kNext, kPrevious}, 1, 0},
      {"on to page 4", {kNext, kNext, kNext}, 4, 0},
      {"next on page 4", {kNext, kNext, kNext, kNext}, 4, 1},
      {"back from the end", {kNext, kNext, kNext, kNext, kPrevious}, 3, 1},
      {"both ends", {kPrevious, kPrevious, kNext, kNext, kNext, kNext}, 4, 3},
  };
  for (const auto& c : cases) {
    ScriptedRun run;
    RunHelp(run, c.clicks);
    ASSERT_FALSE(run.status.has_value()) << c.name;
    EXPECT_EQ(PageShown(run), c.page) << c.name;
    EXPECT_EQ(run.machine.beeps(), c.beeps) << c.name;
    EXPECT_TRUE(run.machine.mouse().cursor_visible()) << c.name;
    EXPECT_TRUE(run.machine.tones().empty()) << c.name;
  }
}

TEST(HelpViewer, ABeepAtEitherEndRedrawsNothing) {
  const struct {
    const char* name;
    std::vector<Spot> to_the_end;
    Spot past_it;
  } ends[] = {
      {"page 1", {}, kPrevious},
      {"page 4", {kNext, kNext, kNext}, kNext},
  };
  for (const auto& end : ends) {
    ScriptedRun at_end;
    RunHelp(at_end, end.to_the_end);
    ScriptedRun past;
    // The second run repeats the first and adds one click, so any difference between the two is
    // that click's doing.
    std::vector<Spot> clicks = end.to_the_end;
    clicks.push_back(end.past_it);
    RunHelp(past, clicks);
    EXPECT_EQ(past.machine.beeps(), at_end.machine.beeps() + 1) << end.name;
    EXPECT_EQ(past.machine.screen().generation(), at_end.machine.screen().generation()) << end.name;
  }
}

TEST(HelpViewer, ClicksOnOutlinesAndOffTheButtonsDoNothing) {
  ScriptedRun opened;
  RunHelp(opened, {});
  // The first eleven spots lie on the buttons' outlines, one pixel beyond the accepted areas: 10
  // and 90 for a button that accepts x 11 to 89. The last four lie between the buttons, in the
  // page area and near two corners of the screen.
  ScriptedRun clicked;
  RunHelp(clicked, {{10, 440},
                    {90, 440},
                    {50, 430},
                    {50, 450},
                    {550, 440},
                    {630, 440},
                    {600, 430},
                    {270, 440},
                    {370, 440},
                    {300, 430},
                    {300, 450},
                    {200, 440},
                    {300, 200},
                    {5, 5},
                    {639, 479}});
  ASSERT_FALSE(clicked.status.has_value());
  EXPECT_EQ(clicked.machine.screen().generation(), opened.machine.screen().generation());
  EXPECT_EQ(clicked.machine.beeps(), 0);
  EXPECT_EQ(PageShown(clicked), 1);
}

TEST(HelpViewer, PagingToTheEndAndBackShowsTheFirstPageAsBefore) {
  ScriptedRun opened;
  RunHelp(opened, {});
  ScriptedRun paged;
  // Three steps forward reach page 4 and three back return to page 1. Pixels are compared rather
  // than generations, as the paging itself has redrawn the screen.
  RunHelp(paged, {kNext, kNext, kNext, kPrevious, kPrevious, kPrevious});
  EXPECT_EQ(paged.machine.screen().pixels(), opened.machine.screen().pixels());
}

TEST(HelpViewer, MenuLeavesForTheMainMenuAndHelpOpensOnPageOneAgain) {
  // A run without clicks stays on the main menu and gives the screen to compare with.
  ScriptedRun menu;
  menu.Run();
  ScriptedRun left;
  RunHelp(left, {kNext, kNext, kMenu});
  ASSERT_FALSE(left.status.has_value());
  EXPECT_EQ(left.machine.screen().pixels(), menu.machine.screen().pixels());
  EXPECT_TRUE(left.machine.mouse().cursor_visible());

  ScriptedRun again;
  // The viewer is left on page 3, so a page number kept from the first visit would show here.
  RunHelp(again, {kNext, kNext, kMenu, kHelpButton});
  EXPECT_EQ(PageShown(again), 1);
}

}  // namespace
}  // namespace kwibo::testing
