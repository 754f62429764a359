// ToneSchedule: when each tone ends, on a steady clock.
#pragma once

#include <chrono>

namespace kwibo {

// When each tone ends, on a steady clock. A tone asked for right after the
// previous one ended (the program only drew in between) starts where that one
// ended, so a string of tones takes exactly the sum of their durations
// whatever the drawing between them cost; a tone after a longer pause starts
// now.
class ToneSchedule {
 public:
  using Clock = std::chrono::steady_clock;

  // How late a tone may be asked for and still follow on from the previous one.
  static constexpr Clock::duration kFollowOnSlack = std::chrono::milliseconds(50);

  // When the tone asked for now, of the given length, ends.
  Clock::time_point Next(Clock::time_point now, Clock::duration length);

  // Ends the string of tones: the next one starts when it is asked for, however
  // soon. A wait for the player does this, so a throw clicked just after the
  // last one still lasts all its tones.
  void EndString() { any_ = false; }

 private:
  Clock::time_point last_end_{};
  bool any_ = false;
};

}  // namespace kwibo
