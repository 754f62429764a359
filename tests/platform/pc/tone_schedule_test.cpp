/*
 * Checks the end times ToneSchedule::Next returns for a tone asked for at a given moment. A tone
 * starts where the one before ended if it is asked for by then or late by no more than the slack,
 * and otherwise when asked for; EndString breaks the link. Moments are passed in, so the tests
 * never sleep.
 */
#include "platform/pc/tone_schedule.h"

#include <gtest/gtest.h>

namespace kwibo {
namespace {

using std::chrono::milliseconds;
using Clock = ToneSchedule::Clock;

TEST(ToneSchedule, TonesAskedForAsTheLastEndsFollowOnWithoutDrift) {
  ToneSchedule schedule;
  const Clock::time_point start = Clock::now();
  Clock::time_point end = schedule.Next(start, milliseconds(5));
  EXPECT_EQ(end, start + milliseconds(5));
  // Each next tone is asked for 3 ms late (the drawing in between): the ends
  // still fall every 5 ms from the start.
  for (int i = 2; i <= 25; ++i) {
    // The second tone is asked for at 8 ms and still ends at 10. If each started when asked for,
    // the last would end 72 ms late.
    end = schedule.Next(end + milliseconds(3), milliseconds(5));
    EXPECT_EQ(end, start + milliseconds(5 * i));
  }
}

TEST(ToneSchedule, AToneAfterAPauseStartsWhenAskedFor) {
  ToneSchedule schedule;
  const Clock::time_point start = Clock::now();
  schedule.Next(start, milliseconds(5));
  const Clock::time_point later =
      start + milliseconds(5) + ToneSchedule::kFollowOnSlack + milliseconds(1);
  EXPECT_EQ(schedule.Next(later, milliseconds(5)), later + milliseconds(5));
}

TEST(ToneSchedule, ATonesLatenessFollowsOnUpToTheSlackExactlyAndNoFurther) {
  // The clock's smallest step, so the three cases sit right at the limit and on either side of it.
  const Clock::duration tick = Clock::duration(1);
  for (const Clock::duration late :
       {ToneSchedule::kFollowOnSlack - tick, ToneSchedule::kFollowOnSlack,
        ToneSchedule::kFollowOnSlack + tick}) {
    SCOPED_TRACE(late.count());
    ToneSchedule schedule;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = schedule.Next(start, milliseconds(5));
    const Clock::time_point asked = end + late;
    const bool follows_on = late <= ToneSchedule::kFollowOnSlack;
    EXPECT_EQ(schedule.Next(asked, milliseconds(5)), (follows_on ? end : asked) + milliseconds(5));
  }
}

TEST(ToneSchedule, AToneAskedForEarlyWaitsForTheOneBefore) {
  ToneSchedule schedule;
  const Clock::time_point start = Clock::now();
  schedule.Next(start, milliseconds(5));
  // The first tone lasts until 5 ms, so the second runs from 5 to 10 and not from 1 to 6.
  EXPECT_EQ(schedule.Next(start + milliseconds(1), milliseconds(5)), start + milliseconds(10));
}

TEST(ToneSchedule, AfterTheStringEndsAToneStartsWhenAskedForHoweverSoon) {
  ToneSchedule schedule;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = schedule.Next(start, milliseconds(5));
  schedule.EndString();
  // Asked for at 15 ms, the tone ends at 20; following on would have ended it at 10.
  const Clock::time_point soon = end + milliseconds(10);
  EXPECT_EQ(schedule.Next(soon, milliseconds(5)), soon + milliseconds(5));
}

}  // namespace
}  // namespace kwibo
