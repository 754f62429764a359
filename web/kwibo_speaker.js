// The speaker: an audio worklet (web/kwibo_speaker_worklet.js) that plays the
// samples queued to it one after another. Connecting a new node for every
// tone instead makes the browser drop a block of sound now and then (it
// changes its graph while it renders); pages that have no worklets (served
// over plain http from another machine) do it that way all the same.
(() => {
  'use strict';
  // Tones are queued only as each one's time comes, and the browser's timers
  // are a few milliseconds late; the browser renders sound in blocks of
  // baseLatency, and a tone queued into the block being rendered would start
  // late and run over the next. So sound is queued at least LOW_SECONDS ahead
  // of the sound's clock, and once less is left it starts anew LEAD_SECONDS
  // ahead.
  const LOW_SECONDS = 0.03;
  const LEAD_SECONDS = 0.05;
  // Sound starts at the player's first click, as browsers require. A running
  // sound costs the browser a few per cent of a core even in silence, so it
  // is suspended a second after the last sound has played, and resumed for the
  // next.
  const SUSPEND_AFTER_SECONDS = 1;
  let audio = null;
  let speaker = null;
  let nextFrame = 0;
  let muted = false;
  let suspendTimer = 0;

  function SuspendWhenSilent() {
    clearTimeout(suspendTimer);
    const left = Math.max(nextFrame / audio.sampleRate - audio.currentTime, 0);
    suspendTimer = setTimeout(() => {
      if (nextFrame / audio.sampleRate > audio.currentTime) {
        SuspendWhenSilent();
      } else if (audio.state === 'running') {
        audio.suspend();
      }
    }, (left + SUSPEND_AFTER_SECONDS) * 1000);
  }

  // The page's sound, at 48 kHz where the browser allows; or none where it
  // refuses one (a policy, too many sounds open): the game then plays
  // silently.
  function NewSound() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    for (const options of [{sampleRate: 48000}, {}]) {
      try {
        return new Context(options);
      } catch {
        // Then the next, or none.
      }
    }
    return null;
  }

  // At every press on the picture or of a target's button (web/kwibo_access.js):
  // browsers start sound only in answer to one.
  function Start() {
    if (!audio) {
      audio = NewSound();
      if (!audio) return;
      if (audio.audioWorklet) {
        const code = URL.createObjectURL(
            new Blob([Module.kwiboPage.speakerWorklet], {type: 'text/javascript'}));
        audio.audioWorklet.addModule(code)
            .then(() => {
              const node = new AudioWorkletNode(
                  audio, 'kwibo-speaker', {numberOfInputs: 0, outputChannelCount: [1]});
              node.connect(audio.destination);
              speaker = node;
            })
            // A worklet refused: each tone is a node of its own, as where
            // there are no worklets.
            .catch(() => {});
      }
    }
    if (audio.state === 'suspended') audio.resume();
    SuspendWhenSilent();
  }

  // Plays the samples from the given frame of the sound's clock; the worklet
  // plays them when it comes to them, after `silence` frames of nothing.
  function Play(frame, silence, samples) {
    if (speaker) {
      if (silence > 0) speaker.port.postMessage(new Float32Array(silence));
      speaker.port.postMessage(samples, [samples.buffer]);
      return;
    }
    const buffer = audio.createBuffer(1, samples.length, audio.sampleRate);
    buffer.getChannelData(0).set(samples);
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.start(frame / audio.sampleRate);
  }

  // M turns the sound off and on; tones keep their length either way (the
  // program times them, not the sound).
  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey || event.repeat) return;
    if (event.key !== 'm' && event.key !== 'M') return;
    muted = !muted;
  });

  Module.kwiboPage.speaker = {Start};

  Object.assign(Module.kwibo, {
    audioSampleRate: () => (audio ? audio.sampleRate : 0),
    queueSamples: (heap, samples, count) => {
      if (!audio || muted || count === 0) return;
      if (audio.state === 'suspended') audio.resume();
      const rate = audio.sampleRate;
      const now = Math.ceil(audio.currentTime * rate);
      const blocks = 2 * (audio.baseLatency || 0);
      let silence = 0;
      if (nextFrame - now < (blocks + LOW_SECONDS) * rate) {
        const start = now + Math.round((blocks + LEAD_SECONDS) * rate);
        silence = start - Math.max(nextFrame, now);
        nextFrame = start;
      }
      const wave = new Float32Array(count);
      const first = samples >> 1;
      for (let i = 0; i < count; ++i) wave[i] = heap[first + i] / 32768;
      Play(nextFrame, silence, wave);
      nextFrame += count;
      SuspendWhenSilent();
    },
  });
})();
