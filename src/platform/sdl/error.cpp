// SdlError's message: SDL's reason, or what the call was doing.
#include "platform/sdl/error.h"

#include <SDL.h>

#include <string_view>

namespace kwibo {
namespace {

std::string MessageOf(const std::string& call, const std::string& task) {
  std::string_view reason = SDL_GetError();
  // SDL joins reasons as "what: why", and the why may be missing.
  while (!reason.empty() && (reason.back() == ' ' || reason.back() == ':')) {
    reason.remove_suffix(1);
  }
  if (reason.empty()) return call + " failed to " + task + ", and SDL gave no reason";
  if (reason.size() < std::string_view(SDL_GetError()).size()) {
    return call + " failed to " + task + ": " + std::string(reason);
  }
  return call + ": " + std::string(reason);
}

}  // namespace

SdlError::SdlError(const std::string& call, const std::string& task)
    : ProgramError(MessageOf(call, task)) {}

}  // namespace kwibo
