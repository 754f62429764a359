// The stop signals, ending the program as the window's close button does.
#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

namespace kwibo {

// SIGINT, SIGTERM and SIGHUP (the terminal closed, the session ended) end the
// program the way its window's close button does.
// SDL's own handlers (switched off with SDL_HINT_NO_SIGNAL_HANDLERS) only set
// a flag that SDL reads before it blocks in SDL_WaitEvent, so a signal that
// came in between waited for the next window event. Here these signals are
// blocked in every thread and taken by one thread of ours, which pushes
// SDL_QUIT; a pushed event wakes a waiting SDL_WaitEvent at any moment.

// Blocks the stop signals in the calling thread while it lives; every thread
// started meanwhile (SDL's among them) inherits the block, so make it before
// SDL_Init. At its end a stop signal still pending is dropped (the program is
// ending anyway) and the thread's old signal mask comes back.
class BlockedStopSignals {
 public:
  BlockedStopSignals();
  ~BlockedStopSignals();
  BlockedStopSignals(const BlockedStopSignals&) = delete;
  BlockedStopSignals& operator=(const BlockedStopSignals&) = delete;

 private:
  sigset_t previous_mask_;
};

// While it lives, every stop signal becomes an SDL_QUIT event. Lives
// between SDL_Init and SDL_Quit, inside a BlockedStopSignals.
class StopSignalsToQuit {
 public:
  StopSignalsToQuit();
  ~StopSignalsToQuit();
  StopSignalsToQuit(const StopSignalsToQuit&) = delete;
  StopSignalsToQuit& operator=(const StopSignalsToQuit&) = delete;

 private:
  void PushQuitOnEachSignal();

  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace kwibo
