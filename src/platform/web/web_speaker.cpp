// The page's speaker fed square-wave samples.
#include "platform/web/web_speaker.h"

#include "platform/web/web_page.h"

namespace kwibo {
namespace {

constexpr double kBeepFrequencyHz = 896.0;
constexpr double kBeepSeconds = 0.125;

}  // namespace

SquareWave* WebSpeaker::Wave() {
  const int rate = web_page::AudioSampleRate();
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
  web_page::QueueSamples(samples_.data(), samples_.size());
}

void WebSpeaker::Beep() {
  Play(kBeepFrequencyHz, kBeepSeconds);
}

}  // namespace kwibo
