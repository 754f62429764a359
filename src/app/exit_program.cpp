#include "app/exit_program.h"

namespace kwibo {

int ExitProgram(Program& program) {
  program.mouse.MouseHide();
  program.machine.ReturnToTextMode();
  program.screen.SetColour(vga::kLightGrey);
  program.machine.PrintLine("Adios: tot de volgende keer !!!");
  program.machine.PrintLine("");
  return 0;
}

}  // namespace kwibo
