// Writes a PNG of every screen of the game, played on the in-memory machine
// with scripted clicks, in every language the game speaks: the default one's
// into OUTPUT_FOLDER, each other's into a folder of it named after the
// language (english, german):
//   screenshots FONT_FOLDER OUTPUT_FOLDER
#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/languages.h"
#include "app/screen_loop.h"
#include "platform/memory/memory_machine.h"
#include "platform/memory/scripted_mouse_driver.h"
#include "screen_picture.h"

namespace {

using kwibo::MemoryMachine;
using kwibo::ScriptedMouseDriver;

constexpr std::pair kPlay{300, 90}, kHelp{300, 175}, kInfo{300, 255};
constexpr std::pair kThrow{500, 320}, kNextPage{590, 440};

// A click inside each row of the score sheet, rows 1 to 13.
int RowY(int row) {
  // From row 7 on the rows lie 71 pixels lower than the first formula would put them: row 6 gives
  // 170, row 7 gives 259.
  return row <= 6 ? 18 * row + 62 : 18 * row + 133;
}
int DieCentreX(int die) {
  return 42 * die + 389;
}

void Click(ScriptedMouseDriver& mouse, std::pair<int, int> at) {
  mouse.Click(at.first, at.second);
}

// The script runs to its end before the program starts, so it can only line up clicks and cannot
// react to what the screen shows. The name becomes the PNG's file name.
struct Shot {
  const char* name;
  std::function<void(ScriptedMouseDriver&)> script;
};

const std::vector<Shot>& Shots() {
  // Each script starts from a fresh machine, so it repeats the clicks that lead to its screen.
  static const std::vector<Shot> shots = {
      {"main-menu", [](ScriptedMouseDriver&) {}},
      {"game-in-progress",
       [](ScriptedMouseDriver& mouse) {
         Click(mouse, kPlay);
         for (const int row : {7, 13, 4, 9}) {
           Click(mouse, kThrow);
           mouse.Click(200, RowY(row));
         }
         // This last turn stays open: a throw, clicks on dice 1 and 3 (x 431 and 515) and a second
         // throw, with no row chosen.
         Click(mouse, kThrow);
         mouse.Click(DieCentreX(1), 93);
         mouse.Click(DieCentreX(3), 93);
         Click(mouse, kThrow);
       }},
      {"end-of-game",
       [](ScriptedMouseDriver& mouse) {
         Click(mouse, kPlay);
         for (int row = 1; row <= 13; ++row) {
           Click(mouse, kThrow);
           mouse.Click(200, RowY(row));
         }
       }},
      {"help-page-1", [](ScriptedMouseDriver& mouse) { Click(mouse, kHelp); }},
      {"help-page-2",
       [](ScriptedMouseDriver& mouse) {
         Click(mouse, kHelp);
         Click(mouse, kNextPage);
       }},
      {"help-page-3",
       [](ScriptedMouseDriver& mouse) {
         Click(mouse, kHelp);
         for (int i = 0; i < 2; ++i) Click(mouse, kNextPage);
       }},
      {"help-page-4",
       [](ScriptedMouseDriver& mouse) {
         Click(mouse, kHelp);
         for (int i = 0; i < 3; ++i) Click(mouse, kNextPage);
       }},
      {"info", [](ScriptedMouseDriver& mouse) { Click(mouse, kInfo); }},
  };
  return shots;
}

// The folder of a language's pictures: the default language's is the output
// folder itself.
std::filesystem::path FolderOf(const kwibo::Language& language,
                               const std::filesystem::path& output) {
  if (&language == &kwibo::DefaultLanguage()) return output;
  std::string name(language.name);
  for (char& letter : name)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return output / name;
}

// Every shot in the language; false when the program ended before a picture.
bool WriteShots(const kwibo::Language& language, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& shot : Shots()) {
    MemoryMachine machine;
    shot.script(machine.mouse());
    try {
      kwibo::RunProgram(machine, kwibo::kFontFileName, language);
      std::cerr << shot.name << ": the program ended before its picture\n";
      return false;
    } catch (const kwibo::ScriptExhausted&) {
      // The script ran out at the wait for the next click: the screen to keep.
    }
    const auto path = folder / (std::string(shot.name) + ".png");
    kwibo::tools::WritePng(path.string(), kwibo::tools::ScreenPicture(machine.screen()));
    std::cout << path.string() << "\n";
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: screenshots FONT_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path output = std::filesystem::absolute(argv[2]);
  // The game reads system.cpf from the current folder.
  std::filesystem::current_path(argv[1]);
  try {
    for (const kwibo::Language& language : kwibo::Languages()) {
      if (!WriteShots(language, FolderOf(language, output))) return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "screenshots: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
