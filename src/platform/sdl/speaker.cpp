// The speaker's SDL audio device, fed square waves, and its beep.
#include "platform/sdl/speaker.h"

#include "platform/pc/console_bell.h"

namespace kwibo {
namespace {

constexpr int kDeviceBufferSamples = 512;
// Two device buffers: the device takes a whole buffer at a time while the
// tones of a throw arrive half a buffer at a time.
constexpr double kLeadSeconds = 2.0 * kDeviceBufferSamples / SdlSpeaker::kSampleRateHz;
constexpr double kLowSeconds = 1.0 * kDeviceBufferSamples / SdlSpeaker::kSampleRateHz;

}  // namespace

SdlSpeaker::SdlSpeaker() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceBufferSamples;
  wanted.callback = nullptr;  // fed with SDL_QueueAudio
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SdlSpeaker::~SdlSpeaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlSpeaker::Play(double frequency_hz, double seconds) {
  if (device_ == 0 || muted_) return;
  const double queued_seconds =
      double(SDL_GetQueuedAudioSize(device_)) / (sizeof(std::int16_t) * SdlSpeaker::kSampleRateHz);
  if (queued_seconds < kLowSeconds) wave_.AppendSilence(kLeadSeconds - queued_seconds, samples_);
  wave_.Append(frequency_hz, seconds, samples_);
  Queue();
}

void SdlSpeaker::Beep() {
  if (device_ == 0 || muted_) return;
  wave_.Append(kBeepFrequencyHz, kBeepSeconds, samples_);
  Queue();
}

void SdlSpeaker::Silence() {
  if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

void SdlSpeaker::SetMuted(bool muted) {
  muted_ = muted;
  if (muted_) Silence();
}

void SdlSpeaker::Queue() {
  // A failed queue only loses sound, never the game.
  SDL_QueueAudio(device_, samples_.data(),
                 static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)));
  samples_.clear();
}

}  // namespace kwibo
