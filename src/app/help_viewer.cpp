#include "app/help_viewer.h"

namespace kwibo {

// Until the help pages exist, "HELP" leads straight back to the menu.
NextScreen ShowHelpViewer(Program&) { return NextScreen::kMainMenu; }

}  // namespace kwibo
