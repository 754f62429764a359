/*
 * Queues the clicks in order before Run, which returns only when the program ends or the mouse
 * script runs out.
 */
#include "support/replayed_run.h"

namespace kwibo::testing {

std::unique_ptr<ScriptedRun> ReplayedRun(const std::vector<Point>& clicks,
                                         double seconds_since_midnight) {
  auto run = std::make_unique<ScriptedRun>(true, seconds_since_midnight);
  for (const Point& click : clicks) run->machine.mouse().Click(click.x, click.y);
  run->Run();
  return run;
}

}  // namespace kwibo::testing
