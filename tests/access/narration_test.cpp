// What the screens say in words, through a scripted run of the whole program:
// the sentences of what changed at each wait, and the targets' names and
// states, in each language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/screen_description.h"
#include "support/click_points.h"
#include "support/scripted_run.h"

namespace kwibo::testing {
namespace {

constexpr Point kDie1{431, 93};

// From start-up (the clock fixes the dice): a throw, die 1 kept, released and
// kept again, a second throw, Chance scored (and clicked again, which changes
// nothing), a throw and Fives scored, STOPPEN, the help viewer's first two
// pages, MENU, the info screen and back.
void PlayTheScript(ScriptedRun& run) {
  ScriptedMouseDriver& mouse = run.machine.mouse();
  for (const Point& at :
       {click::kSpelen, click::kDobbellen, kDie1, kDie1, kDie1, click::kDobbellen, RowPoint(13),
        RowPoint(13), click::kDobbellen, RowPoint(5), click::kStoppen, click::kHelp,
        click::kNextPage, click::kMenu, click::kInfo, Point{1, 1}}) {
    mouse.Click(at.x, at.y);
  }
}

struct Narration {
  std::string_view language;
  std::vector<std::string> news;
};

// The help pages are told whole; here only their first line.
const Narration kNarrations[] = {
    {"nl",
     {
         "Hoofdmenu.",
         "Spel. DOE EEN WORP.",
         "1e GOOI: vier, \xc3\xa9\xc3\xa9n, vier, drie, drie.",
         "dobbelsteen 1: vier, vast.",
         "dobbelsteen 1: vier, los.",
         "dobbelsteen 1: vier, vast.",
         "2e GOOI: vier (vast), \xc3\xa9\xc3\xa9n, \xc3\xa9\xc3\xa9n, \xc3\xa9\xc3\xa9n, twee.",
         "Geluk: 9 punten. Totaal onder: 9, EIND TOTAAL: 9. DOE EEN WORP.",
         "1e GOOI: \xc3\xa9\xc3\xa9n, drie, vijf, twee, twee.",
         "5'en: 5 punten. Sub totaal: 5, Totaal boven: 5, Totaal onder: 9, EIND TOTAAL: 14. DOE "
         "EEN WORP.",
         "Hoofdmenu.",
         "Help.\nINLEIDING Pagina 1 van 4\n",
         "Help.\nDOELSTELLING Pagina 2 van 4\n",
         "Hoofdmenu.",
         "Informatie.\nDWO-SOFTWARE\nNEDERLAND\nProgrammeur: het DWO-SOFTWARE team\nContact: er "
         "is geen adres om naar te schrijven.\n<< KLIK DE MUIS OM NAAR MENU TE GAAN >>",
         "Hoofdmenu.",
     }},
    {"en",
     {
         "Main menu.",
         "Game. ROLL THE DICE.",
         "ROLL 1: four, one, four, three, three.",
         "die 1: four, kept.",
         "die 1: four, released.",
         "die 1: four, kept.",
         "ROLL 2: four (kept), one, one, one, two.",
         "Chance: 9 points. Lower total: 9, GRAND TOTAL: 9. ROLL THE DICE.",
         "ROLL 1: one, three, five, two, two.",
         "Fives: 5 points. Subtotal: 5, Upper total: 5, Lower total: 9, GRAND TOTAL: 14. ROLL "
         "THE DICE.",
         "Main menu.",
         "Help.\nINTRODUCTION Page 1 of 4\n",
         "Help.\nAIM OF THE GAME Page 2 of 4\n",
         "Main menu.",
         "Information.\nDWO-SOFTWARE\nNETHERLANDS\nProgrammer: the DWO-SOFTWARE team\nContact: "
         "there is no address to write to.\n<< CLICK THE MOUSE TO GO TO THE MENU >>",
         "Main menu.",
     }},
    {"de",
     {
         "Hauptmen\xc3\xbc.",
         "Spiel. BITTE WERFEN.",
         "1. WURF: vier, eins, vier, drei, drei.",
         "W\xc3\xbcrfel 1: vier, gehalten.",
         "W\xc3\xbcrfel 1: vier, frei.",
         "W\xc3\xbcrfel 1: vier, gehalten.",
         "2. WURF: vier (gehalten), eins, eins, eins, zwei.",
         "Chance: 9 Punkte. Summe unten: 9, ENDSUMME: 9. BITTE WERFEN.",
         "1. WURF: eins, drei, f\xc3\xbcnf, zwei, zwei.",
         "F\xc3\xbcnfer: 5 Punkte. Zwischensumme: 5, Summe oben: 5, Summe unten: 9, ENDSUMME: 14. "
         "BITTE WERFEN.",
         "Hauptmen\xc3\xbc.",
         "Hilfe.\nEINLEITUNG Seite 1 von 4\n",
         "Hilfe.\nSPIELZIEL Seite 2 von 4\n",
         "Hauptmen\xc3\xbc.",
         "Information.\nDWO-SOFTWARE\nNIEDERLANDE\nProgrammierer: das DWO-SOFTWARE-Team\n",
         "Hauptmen\xc3\xbc.",
     }},
};

TEST(Narration, EveryWaitSaysWhatChanged) {
  for (const Narration& expected : kNarrations) {
    ScriptedRun run;
    run.language = expected.language;
    run.machine.RecordNews();
    PlayTheScript(run);
    run.Run();
    const std::vector<std::string>& news = run.machine.news();
    ASSERT_EQ(news.size(), expected.news.size());
    for (std::size_t i = 0; i < news.size(); ++i) {
      const std::string& want = expected.news[i];
      // A page is read whole: here its first lines.
      if (want.ends_with("\n")) {
        EXPECT_TRUE(news[i].starts_with(want)) << news[i];
      } else {
        EXPECT_EQ(news[i], want) << "wait " << i;
      }
    }
  }
}

TEST(Narration, AnExampleIsReadWhereItsDiceStand) {
  struct Examples {
    std::string_view language;
    std::vector<std::string> lines;
  };
  const Examples kPage2Examples[] = {
      {"nl", {"Voorbeeld: 3, 5, 3, 6, 3", "Voorbeeld: 1, 1, 3, 6, 1 cq. 6, 2, 6, 6, 6"}},
      {"en", {"Example: 3, 5, 3, 6, 3", "Example: 1, 1, 3, 6, 1 or 6, 2, 6, 6, 6"}},
  };
  for (const auto& [language, examples] : kPage2Examples) {
    ScriptedRun run;
    run.language = language;
    run.machine.mouse().Click(click::kHelp.x, click::kHelp.y);
    run.machine.mouse().Click(click::kNextPage.x, click::kNextPage.y);
    run.Run();
    std::vector<std::string> read;
    for (const std::string& line : run.machine.shown().lines) {
      if (line.starts_with(examples.front().substr(0, 8))) read.push_back(line);
    }
    EXPECT_EQ(read, examples);
  }
}

// The names of a screen's targets, in reading order.
std::vector<std::string> TargetNames(const ScreenDescription& screen) {
  std::vector<std::string> names;
  for (const NamedTarget& target : screen.targets) names.push_back(target.name);
  return names;
}

TEST(Narration, TheGameScreenNamesEachTargetWithItsState) {
  ScriptedRun run;
  // A throw (four, one, four, three, three) scored as Chance, then a throw
  // with die 1 kept.
  for (const Point& at :
       {click::kSpelen, click::kDobbellen, RowPoint(13), click::kDobbellen, kDie1}) {
    run.machine.mouse().Click(at.x, at.y);
  }
  run.Run();
  const ScreenDescription& game = run.machine.shown();
  EXPECT_EQ(game.title, "Spel");
  EXPECT_EQ(game.lines,
            (std::vector<std::string>{"1e GOOI", "Totaal onder: 15", "EIND TOTAAL: 15"}));
  const std::vector<std::string> names = TargetNames(game);
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names[0], "1'en: de enen tellen");
  EXPECT_EQ(names[8], "Full-House: 25 punten");
  EXPECT_EQ(names[12], "Geluk: ingevuld, 15");
  EXPECT_EQ(names[13], "dobbelsteen 1: vijf, vast");
  EXPECT_EQ(names[14].substr(0, 14), "dobbelsteen 2:");
  EXPECT_EQ(names[18], "DOBBELLEN");
  EXPECT_EQ(names[19], "STOPPEN");
}

}  // namespace
}  // namespace kwibo::testing
