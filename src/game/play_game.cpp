#include "game/play_game.h"

namespace kwibo {

// Until the game screen exists, "SPELEN" leads straight back to the menu.
GameExit PlayGame(GameContext&) { return GameExit::kMainMenu; }

}  // namespace kwibo
