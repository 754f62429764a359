/*
 * Books tones back to back: one requested up to kFollowOnSlack after the last end starts at that
 * end.
 */
#include "platform/tone_schedule.h"

namespace kwibo {

ToneSchedule::Slot ToneSchedule::Next(Clock::time_point now, Clock::duration length) {
  const bool follows_on = any_ && now <= last_end_ + kFollowOnSlack;
  const Clock::time_point start = follows_on ? last_end_ : now;
  last_end_ = start + length;
  any_ = true;
  return {last_end_, follows_on};
}

}  // namespace kwibo
