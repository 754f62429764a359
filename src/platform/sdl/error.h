// SdlError: an SDL call that failed, and why.
#pragma once

#include <string>

#include "platform/contract/program_error.h"

namespace kwibo {

// An SDL call that failed, with SDL's own reason; where SDL gives none (an
// empty error string, or one that stops after a colon), with what the call
// was doing: "SDL_GetWindowSurface failed to make the surface the picture is
// drawn in, and SDL gave no reason".
class SdlError : public ProgramError {
 public:
  // `task` completes "failed to ...".
  SdlError(const std::string& call, const std::string& task);
};

}  // namespace kwibo
