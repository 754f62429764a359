#include "app/info_screen.h"

namespace kwibo {

// Until the information screen exists, "INFO" leads straight back to the menu.
NextScreen ShowInfoScreen(Program&) { return NextScreen::kMainMenu; }

}  // namespace kwibo
