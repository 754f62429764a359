#pragma once

#include <gtest/gtest.h>

#include "support/throw_tones.h"
#include "support/window/disk_audio.h"

namespace kwibo::testing {

inline constexpr long kThrowSamples = static_cast<long>(kThrowSeconds * kDiskAudioSampleRateHz);

// Whether this many sounding samples of a disk audio file are so many whole
// throws, within a tone's rounding: none cut short, none played twice.
inline ::testing::AssertionResult SoundsAsThrows(long sounding, int throws) {
  if (sounding < throws * kThrowSamples * 98 / 100)
    return ::testing::AssertionFailure()
           << sounding << " samples sounded: a throw was cut, of " << throws;
  if (sounding > throws * kThrowSamples * 102 / 100)
    return ::testing::AssertionFailure()
           << sounding << " samples sounded: tones played twice, in " << throws << " throws";
  return ::testing::AssertionSuccess();
}

}  // namespace kwibo::testing
