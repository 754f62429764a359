#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace kwibo {

// An SDL call that failed, with SDL's own reason.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& call) : std::runtime_error(call + ": " + SDL_GetError()) {}
};

}  // namespace kwibo
