#pragma once

#include <SDL.h>

#include <string>

#include "platform/contract/program_error.h"

namespace kwibo {

// An SDL call that failed, with SDL's own reason.
class SdlError : public ProgramError {
 public:
  explicit SdlError(const std::string& call) : ProgramError(call + ": " + SDL_GetError()) {}
};

}  // namespace kwibo
