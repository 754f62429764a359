#pragma once

#include "app/next_screen.h"
#include "app/program.h"

namespace kwibo {

// Who made the game, with a strip of dice; any complete click returns.
NextScreen ShowInfoScreen(Program& program);

}  // namespace kwibo
