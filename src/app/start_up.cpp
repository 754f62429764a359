// Start-up: random seed, screen, mouse, frame, font and the title texts.
#include "app/start_up.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pc/screen_frame.h"
#include "platform/util/binary_file.h"
#include "text/code_page_437.h"
#include "text/draw_text.h"
#include "text/load_font.h"

namespace kwibo {
namespace {

// Whether the font loaded; a font file that cannot be read leaves for text mode
// with the reason.
bool LoadFontOrLeave(Program& program) {
  std::uint64_t length = 0;
  try {
    length = LoadFont(program.font_file, program.glyphs);
  } catch (const FileError& error) {
    program.machine.ReturnToTextMode();
    program.machine.ReportError(std::string("kwibo: the font file ") + error.what());
    return false;
  }
  // A short file is only a warning: LoadFont returned normally, so start-up goes on with the
  // characters it did read.
  if (length < kFontFileBytes) {
    program.machine.ReportError("kwibo: warning: \"" + program.font_file + "\" holds " +
                                std::to_string(length) + " bytes, less than a whole font (" +
                                std::to_string(kFontFileBytes) +
                                "); characters it does not reach stay invisible");
  }
  return true;
}

}  // namespace

std::optional<int> StartUp(Program& program) {
  Machine& machine = program.machine;
  Screen& screen = program.screen;
  program.random.Seed(static_cast<std::uint32_t>(machine.SecondsSinceMidnight()));
  machine.OpenGraphics();
  if (!program.mouse.MouseReset()) {
    machine.ReturnToTextMode();
    machine.PrintLine(Utf8FromCp437(program.texts.no_mouse));
    machine.PrintLine("");
    // Without a mouse the program cannot do its job: a failure, not a normal end.
    return 1;
  }
  program.mouse.MouseSetPos(200, 100);
  program.mouse.MouseSetRange(0, 0, Screen::kWidth, Screen::kHeight);
  screen.FilledBox(0, 0, Screen::kWidth, kTitleBarBottom, vga::kBlue);
  screen.FilledBox(0, kBottomBarTop, Screen::kWidth, Screen::kHeight, vga::kBlue);
  screen.SetColour(vga::kYellow);
  if (!LoadFontOrLeave(program)) return 1;
  DrawTextAt(screen, program.glyphs, "KWIBO", 180, 2, 4, 3);
  DrawTextAt(screen, program.glyphs, "ver. 1.0", 330, 13, 2, 2);
  DrawPlacedText(screen, program.glyphs, program.texts.credit_line);
  return std::nullopt;
}

}  // namespace kwibo
