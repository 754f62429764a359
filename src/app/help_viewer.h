#pragma once

#include "app/next_screen.h"
#include "app/program.h"

namespace kwibo {

// The four-page help viewer; always opens on page 1.
NextScreen ShowHelpViewer(Program& program);

}  // namespace kwibo
