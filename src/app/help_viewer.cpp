// The help viewer: a page at a time, the navigation bar, a beep at either end.
#include "app/help_viewer.h"

#include <array>

#include "app/help_pages.h"
#include "platform/pc/screen_frame.h"
#include "text/draw_button.h"

namespace kwibo {
namespace {

enum class NavigationButton { kNone, kPrevious, kNext, kMenu };

struct NavigationEntry {
  NavigationButton button;
  Rect area;
};

constexpr std::array<NavigationEntry, 3> kNavigationBar{{
    {NavigationButton::kPrevious, kPreviousPageArea},
    {NavigationButton::kNext, kNextPageArea},
    {NavigationButton::kMenu, kMenuButtonArea},
}};

// Built from kNavigationBar by index, so area i belongs to button i; NavigationButtonAt relies on
// that match.
constexpr std::array<Rect, kNavigationBar.size()> kNavigationAreas = [] {
  std::array<Rect, kNavigationBar.size()> areas{};
  for (std::size_t i = 0; i < kNavigationBar.size(); ++i) {
    areas[i] = InsideOutline(kNavigationBar[i].area);
  }
  return areas;
}();

// The buttons as they are put in words: left to right.
constexpr ScreenNarrator::HelpButtons kButtonsInWords{kNavigationAreas[0], kNavigationAreas[2],
                                                      kNavigationAreas[1]};

// The labels are drawn in the colour in force, which the viewer sets to black.
void DrawNavigationBar(Screen& screen, const GlyphTable& glyphs, const ProgramTexts& texts) {
  DrawButton(screen, glyphs, kPreviousPageArea, kPreviousPageLabel);
  DrawButton(screen, glyphs, kNextPageArea, kNextPageLabel);
  DrawButton(screen, glyphs, kMenuButtonArea, texts.help_menu_button);
}

// A button takes only the inside of its outline: a click on the yellow edge misses.
NavigationButton NavigationButtonAt(Point click) {
  for (std::size_t i = 0; i < kNavigationBar.size(); ++i) {
    if (kNavigationAreas[i].Contains(click)) return kNavigationBar[i].button;
  }
  return NavigationButton::kNone;
}

// Moves one page on; past either end the page stays, a beep sounds and nothing is redrawn.
void TurnPage(Program& program, int step) {
  // The new number stays local until it passes the check, so help_page holds a valid page
  // throughout: on page 4 a step of +1 gives 5, which beeps and leaves 4 stored.
  const int page = program.help_page + step;
  if (page < 1 || page > kHelpPageCount) {
    program.machine.Beep();
    return;
  }
  program.help_page = page;
  program.mouse.MouseHide();
  // DrawHelpPage adds only text and dice, so without this fill the old page would show through the
  // new one.
  program.screen.FilledBox(kHelpPageLeft, kHelpPageTop, kHelpPageRight, kHelpPageBottom,
                           vga::kLightGrey);
  DrawHelpPage(program.screen, program.glyphs, page, program.texts);
  program.mouse.MouseShow();
}

}  // namespace

NextScreen ShowHelpViewer(Program& program) {
  Screen& screen = program.screen;
  Mouse& mouse = program.mouse;
  mouse.MouseHide();
  ClearPlayArea(screen);
  program.help_page = 1;
  screen.SetColour(vga::kBlack);
  DrawNavigationBar(screen, program.glyphs, program.texts);
  DrawHelpPage(screen, program.glyphs, program.help_page, program.texts);
  mouse.MouseShow();
  for (;;) {
    program.narrator.HelpPageWaits(program.help_page, ExampleThrowsOfPage(program.help_page),
                                   kButtonsInWords);
    switch (NavigationButtonAt(mouse.MouseWaitClick())) {
      case NavigationButton::kPrevious:
        TurnPage(program, -1);
        break;
      case NavigationButton::kNext:
        TurnPage(program, +1);
        break;
      case NavigationButton::kMenu:
        mouse.MouseHide();
        return NextScreen::kMainMenu;
      case NavigationButton::kNone:
        break;
    }
  }
}

}  // namespace kwibo
