#pragma once

namespace kwibo {

// Thrown to end the program: it unwinds to main, so the window and the audio
// device are closed by their owners on the way out, and main returns the status.
struct ProgramEnd {
  int status;
};

// Thrown out of a wait or a tone when the user closes the window (or the process
// is asked to stop); the screen loop answers it as the exit button does.
struct QuitRequested {};

}  // namespace kwibo
