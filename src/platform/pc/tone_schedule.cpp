// When the next tone ends, following on from the one before.
#include "platform/pc/tone_schedule.h"

namespace kwibo {

ToneSchedule::Clock::time_point ToneSchedule::Next(Clock::time_point now, Clock::duration length) {
  const bool follows_on = any_ && now <= last_end_ + kFollowOnSlack;
  last_end_ = (follows_on ? last_end_ : now) + length;
  any_ = true;
  return last_end_;
}

}  // namespace kwibo
