// ProgramError, the base of the program's exceptions, and QuitRequested.
#pragma once

#include <stdexcept>

namespace kwibo {

// The base of every exception this program throws, so that the outermost
// handler catches them all by one name.
class ProgramError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown out of a blocking call (a wait for the mouse, a tone) when the user
// closes the window or the process is asked to stop; the screen loop answers it
// as the exit button does.
class QuitRequested : public ProgramError {
 public:
  QuitRequested() : ProgramError("the window was closed") {}
};

}  // namespace kwibo
