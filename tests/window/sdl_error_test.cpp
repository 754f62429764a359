// A failed SDL call says why, in a full sentence, also where SDL's own reason
// is empty or stops after a colon.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/error.h"

namespace kwibo {
namespace {

TEST(SdlError, SaysWhatTheCallFailedToDoWhereSdlGivesNoReason) {
  struct Case {
    const char* reason;
    const char* message;
  };
  const Case cases[] = {
      {"", "SDL_GetWindowSurface failed to make the picture's surface, and SDL gave no reason"},
      {" : ", "SDL_GetWindowSurface failed to make the picture's surface, and SDL gave no reason"},
      {"Couldn't create surface: ",
       "SDL_GetWindowSurface failed to make the picture's surface: Couldn't create surface"},
      {"Out of memory", "SDL_GetWindowSurface: Out of memory"},
  };
  for (const Case& c : cases) {
    SDL_SetError("%s", c.reason);
    EXPECT_EQ(std::string(SdlError("SDL_GetWindowSurface", "make the picture's surface").what()),
              c.message)
        << '"' << c.reason << '"';
  }
}

}  // namespace
}  // namespace kwibo
