// The closed standard descriptors taken with /dev/null.
#include "platform/util/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace kwibo {

void OccupyClosedStandardDescriptors() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free descriptor, and the lower ones are open by
    // now: this one. Without a /dev/null there is nothing to take them with.
    if (::open("/dev/null", O_RDONLY) < 0) return;
  }
}

}  // namespace kwibo
