// The page's speaker fed square-wave samples.
#include "platform/web/web_speaker.h"

#include <emscripten/emscripten.h>

#include <cstddef>

#include "platform/pc/console_bell.h"

// The page's calls the speaker makes (web/kwibo_speaker.js), in JavaScript
// (README.md).
// clang-format off

// The sample rate of the page's sound, or 0 while it has none.
EM_JS(int, kwibo_audio_sample_rate, (), { return Module.kwibo.audioSampleRate(); });
// Plays the samples right after those queued before, or a little ahead of now
// when nothing is queued any more.
EM_JS(void, kwibo_queue_samples, (const void* samples, std::size_t count),
      { Module.kwibo.queueSamples(HEAP16, samples, count); });
// clang-format on

namespace kwibo {

SquareWave* WebSpeaker::Wave() {
  const int rate = kwibo_audio_sample_rate();
  if (rate <= 0) return nullptr;
  if (rate != sample_rate_hz_) {
    sample_rate_hz_ = rate;
    wave_.emplace(rate, kAmplitude);
  }
  return &*wave_;
}

void WebSpeaker::Play(double frequency_hz, double seconds) {
  SquareWave* wave = Wave();
  if (!wave) return;
  samples_.clear();
  wave->Append(frequency_hz, seconds, samples_);
  kwibo_queue_samples(samples_.data(), samples_.size());
}

void WebSpeaker::Beep() {
  Play(kBeepFrequencyHz, kBeepSeconds);
}

}  // namespace kwibo
