#include "instrument_mark.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace kwibo {

void InstrumentMark(const char* event) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  char line[96];
  const int length = std::snprintf(line, sizeof line, "kwibo-mark %s %lld.%09ld\n", event,
                                   static_cast<long long>(now.tv_sec), now.tv_nsec);
  if (length > 0) {
    // One write per line: nothing buffered, nothing lost when the program is stopped.
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, line, static_cast<std::size_t>(length));
  }
}

}  // namespace kwibo
