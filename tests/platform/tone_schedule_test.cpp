/*
 * Checks how a schedule places tones end to end in time. Each test passes explicit time points to
 * Next, so nothing sleeps and the clock is read only for a starting point. A schedule carries the
 * end of one tone into the next call, so the order of the calls is part of each case.
 */
#include "platform/tone_schedule.h"

#include <gtest/gtest.h>

namespace kwibo {
namespace {

using std::chrono::milliseconds;
using Clock = ToneSchedule::Clock;

TEST(ToneSchedule, TonesAskedForAsTheLastEndsFollowOnWithoutDrift) {
  ToneSchedule schedule;
  const Clock::time_point start = Clock::now();
  const ToneSchedule::Slot first = schedule.Next(start, milliseconds(5));
  EXPECT_EQ(first.end, start + milliseconds(5));
  EXPECT_FALSE(first.follows_on);
  // Each next tone is asked for 3 ms late (the drawing in between): the ends
  // still fall every 5 ms from the start.
  Clock::time_point end = first.end;
  for (int i = 2; i <= 25; ++i) {
    const ToneSchedule::Slot slot = schedule.Next(end + milliseconds(3), milliseconds(5));
    EXPECT_TRUE(slot.follows_on);
    EXPECT_EQ(slot.end, start + milliseconds(5 * i));
    end = slot.end;
  }
}

TEST(ToneSchedule, AToneAfterAPauseStartsWhenAskedFor) {
  ToneSchedule schedule;
  const Clock::time_point start = Clock::now();
  schedule.Next(start, milliseconds(5));
  // Past the first tone's end by 1 ms more than the slack, so the gap is kept and the new tone
  // counts from the request.
  const Clock::time_point later =
      start + milliseconds(5) + ToneSchedule::kFollowOnSlack + milliseconds(1);
  const ToneSchedule::Slot slot = schedule.Next(later, milliseconds(5));
  EXPECT_FALSE(slot.follows_on);
  EXPECT_EQ(slot.end, later + milliseconds(5));
}

TEST(ToneSchedule, AToneAskedForEarlyWaitsForTheOneBefore) {
  ToneSchedule schedule;
  const Clock::time_point start = Clock::now();
  schedule.Next(start, milliseconds(5));
  const ToneSchedule::Slot slot = schedule.Next(start + milliseconds(1), milliseconds(5));
  EXPECT_TRUE(slot.follows_on);
  // The first tone lasts until 5 ms, so the second fills 5 to 10 ms.
  EXPECT_EQ(slot.end, start + milliseconds(10));
}

}  // namespace
}  // namespace kwibo
