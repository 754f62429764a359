// The running binary's folder, as SDL finds it.
#include "platform/sdl/program_folder.h"

#include <SDL.h>

#include <memory>

namespace kwibo {

std::filesystem::path ProgramFolder() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), &SDL_free);
  return folder ? std::filesystem::path(folder.get()) : std::filesystem::path();
}

}  // namespace kwibo
