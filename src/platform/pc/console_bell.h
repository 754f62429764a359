// The console bell's beep, as the PC's speaker sounds it.
#pragma once

namespace kwibo {

// The console bell, as the PC's speaker sounds it: a short beep near the pitch
// of the PC's own.
inline constexpr double kBeepFrequencyHz = 896.0;
inline constexpr double kBeepSeconds = 0.125;

}  // namespace kwibo
