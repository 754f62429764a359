// The exit: text mode and the farewell line.
#include "app/exit_program.h"

#include "text/code_page_437.h"

namespace kwibo {

int ExitProgram(Program& program) {
  program.mouse.MouseHide();
  program.machine.ReturnToTextMode();
  program.screen.SetColour(vga::kLightGrey);
  const bool said_goodbye = program.machine.PrintLine(Utf8FromCp437(program.texts.farewell)) &&
                            program.machine.PrintLine("");
  // A farewell that never reached the console is a failure to report, not a
  // normal end: whoever reads the output would find it cut short.
  return said_goodbye ? 0 : 1;
}

}  // namespace kwibo
