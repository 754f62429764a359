// The local time of day, in seconds since midnight.
#pragma once

namespace kwibo {

// Seconds since local midnight, with the fraction, from the system clock.
double LocalSecondsSinceMidnight();

}  // namespace kwibo
