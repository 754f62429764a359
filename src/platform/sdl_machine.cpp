#include "platform/sdl_machine.h"

#include <SDL.h>

namespace kwibo {

int RunWithSdl(const std::function<int(Machine&)>&) { return 1; }

}  // namespace kwibo
