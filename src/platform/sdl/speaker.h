// SdlSpeaker: the PC speaker on an SDL audio device.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/pc/square_wave.h"

namespace kwibo {

// The PC speaker on an SDL audio device.
//
// The device is opened as exactly 48000 Hz, signed 16-bit native-endian
// samples (AUDIO_S16SYS, little-endian on x86), one channel, with no format
// changes allowed (SDL converts if the hardware wants another): a square wave
// of +-8192 and 0 for silence. SDL_AUDIODRIVER=disk therefore writes raw
// S16LE mono at 48 kHz, silence included.
//
// Without an audio device (none opens) everything is silent; the callers'
// timing does not depend on the device. Muted, it plays nothing either: the
// callers keep their timing, so a muted tone lasts as long as a sounding one.
class SdlSpeaker {
 public:
  static constexpr int kSampleRateHz = 48000;
  static constexpr std::int16_t kAmplitude = 8192;

  SdlSpeaker();
  ~SdlSpeaker();
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  // Queues a tone. When the queue is about to run dry (the first of a string
  // of tones, or a device that plays faster than the clock runs), a little
  // silence goes first, so that the tones after it, queued only as each one's
  // time comes, reach the device in time and play without gaps.
  void Play(double frequency_hz, double seconds);
  // Queues the console bell: a short beep near the pitch of the PC's own.
  void Beep();
  // Drops whatever is still queued.
  void Silence();
  // Muting cuts off what is still queued; the next tone after unmuting sounds.
  void SetMuted(bool muted);
  bool muted() const { return muted_; }

 private:
  void Queue();

  SDL_AudioDeviceID device_ = 0;
  SquareWave wave_{kSampleRateHz, kAmplitude};
  std::vector<std::int16_t> samples_;
  bool muted_ = false;
};

}  // namespace kwibo
