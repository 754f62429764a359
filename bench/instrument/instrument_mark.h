#pragma once

namespace kwibo {

// Writes "kwibo-mark EVENT SECONDS" to standard error in one write, SECONDS
// being the wall clock (CLOCK_REALTIME) with nanoseconds, so that the
// measurement script can set it against the moment it started the program.
// The measured programs have it: bare_sdl and kwibo_instrumented.
void InstrumentMark(const char* event);

}  // namespace kwibo
