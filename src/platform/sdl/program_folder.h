// The folder that holds the running binary.
#pragma once

#include <filesystem>

namespace kwibo {

// The folder that holds the running binary, links resolved; empty when the
// system cannot tell. Needs no SDL_Init, so main may ask before any window.
std::filesystem::path ProgramFolder();

}  // namespace kwibo
