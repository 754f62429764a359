// The screen a finished screen hands control to.
#pragma once

namespace kwibo {

// What a screen hands control to when it is finished.
enum class NextScreen { kMainMenu, kGame, kHelp, kInfo, kExit };

}  // namespace kwibo
