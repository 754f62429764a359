#include "app/exit_program.h"

#include "platform/program_end.h"

namespace kwibo {

void ExitProgram(Program& program) {
  program.mouse.MouseHide();
  program.machine.ReturnToTextMode();
  program.screen.SetColour(vga::kLightGrey);
  program.machine.PrintLine("Adios: tot de volgende keer !!!");
  program.machine.PrintLine("");
  throw ProgramEnd{0};
}

}  // namespace kwibo
