// The stop signals, turned into SDL_QUIT by a thread of the program's own.
#include "platform/sdl/stop_signals.h"

#include <SDL.h>
#include <pthread.h>
#include <time.h>

namespace kwibo {
namespace {

sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  return signals;
}

}  // namespace

BlockedStopSignals::BlockedStopSignals() {
  const sigset_t signals = StopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, &previous_mask_);
}

BlockedStopSignals::~BlockedStopSignals() {
  // Only what this block held back: signals the caller blocked stay its own.
  sigset_t held = StopSignals();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (sigismember(&previous_mask_, signal)) sigdelset(&held, signal);
  }
  const timespec no_wait{0, 0};
  while (sigtimedwait(&held, nullptr, &no_wait) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

StopSignalsToQuit::StopSignalsToQuit() : thread_([this] { PushQuitOnEachSignal(); }) {}

StopSignalsToQuit::~StopSignalsToQuit() {
  // A signal sent to the thread alone, so no other thread can take it; the
  // flag tells it from a user's. The thread takes it in sigwait: it wakes the
  // thread, which then returns, rather than killing it.
  stopping_ = true;
  pthread_kill(thread_.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
  thread_.join();
}

void StopSignalsToQuit::PushQuitOnEachSignal() {
  const sigset_t signals = StopSignals();
  for (;;) {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0 || stopping_) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace kwibo
