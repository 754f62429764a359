// The standard descriptors a launcher left closed, taken at start.
#pragma once

namespace kwibo {

// A launcher may start the program with standard input, output or error
// closed. The next file the program (or a library) opens would then take that
// descriptor: the X connection would get descriptor 1 or 2, and every line
// meant for the console would be written into it. Call this first in main:
// each closed one of the three is opened on /dev/null, read-only, so that it
// is taken and writes to it still fail as they did on the closed descriptor.
void OccupyClosedStandardDescriptors();

}  // namespace kwibo
