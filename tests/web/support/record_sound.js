// Put into the page before its own scripts: everything the page sends to its
// speakers passes through a recorder on its way, an audio worklet on the
// sound's own thread (so a busy page loses nothing), and is recorded sample for
// sample as the browser renders it. The recorder is made with the page's
// sound, and listens from the moment kwiboRecorderListening() resolves.
// Silent blocks are not kept; each kept block says at which frame of the
// sound's clock it starts. kwiboTakeRecordedSound() hands over, base64, the
// blocks recorded since it was last called: for each, the frame and the
// sample count (32 bits each, little-endian), then the 16-bit samples.
// kwiboSoundRecordedAhead(seconds) resolves once everything the sound plays
// until its clock is that much further on is recorded, or once the sound
// stops (then nothing more plays).
(() => {
  const kRecorder = `
    registerProcessor('kwibo-recorder', class extends AudioWorkletProcessor {
      constructor() {
        super();
        this.untilFrame = null;
        this.port.onmessage = (message) => { this.untilFrame = message.data; };
      }
      process(inputs, outputs) {
        const channel = inputs[0] && inputs[0][0];
        if (channel) outputs[0][0].set(channel);
        if (channel && channel.some((sample) => sample !== 0)) {
          const samples = Int16Array.from(channel, (s) => Math.max(-32768, Math.min(32767, Math.round(s * 32768))));
          this.port.postMessage({ frame: currentFrame, samples }, [samples.buffer]);
        }
        // Said after the blocks before it, on the same port.
        if (this.untilFrame !== null && currentFrame + outputs[0][0].length >= this.untilFrame) {
          this.port.postMessage({ reached: currentFrame });
          this.untilFrame = null;
        }
        return true;
      }
    });`;
  const recorderUrl = URL.createObjectURL(new Blob([kRecorder], {type: 'text/javascript'}));
  const connect = AudioNode.prototype.connect;
  // For each of the page's sounds: its context, the tap every sound goes
  // through, the recorder once it listens, and what waits for it to reach a
  // frame.
  const taps = new WeakMap();
  const recorders = [];
  let rate = 0;
  let blocks = [];

  function TapOf(context) {
    let tap = taps.get(context);
    if (tap) return tap;
    // Until the recorder is ready (no click of the tests comes before that),
    // the tap leads straight to the speakers.
    tap = context.createGain();
    taps.set(context, tap);
    rate = context.sampleRate;
    connect.call(tap, context.destination);
    const recorder = {context, node: null, reached: null};
    recorder.ready = context.audioWorklet.addModule(recorderUrl).then(() => {
      const node = new AudioWorkletNode(context, 'kwibo-recorder', {outputChannelCount: [1]});
      node.port.onmessage = (message) => {
        if (message.data.reached === undefined) {
          blocks.push(message.data);
        } else if (recorder.reached) {
          recorder.reached();
        }
      };
      tap.disconnect();
      connect.call(tap, node);
      connect.call(node, context.destination);
      recorder.node = node;
    });
    recorders.push(recorder);
    return tap;
  }

  // Pages that are no secure context have no worklets: nothing is recorded.
  const PageAudioContext = window.AudioContext;
  window.AudioContext = class extends PageAudioContext {
    constructor(...options) {
      super(...options);
      if (this.audioWorklet) TapOf(this);
    }
  };
  AudioNode.prototype.connect = function(target, ...rest) {
    if (target instanceof AudioDestinationNode && target.context.audioWorklet) {
      return connect.call(this, TapOf(target.context), ...rest);
    }
    return connect.call(this, target, ...rest);
  };

  window.kwiboRecorderListening = () => Promise.all(recorders.map((recorder) => recorder.ready));

  function RecordedUntil(recorder, seconds) {
    const {context} = recorder;
    return new Promise((resolve) => {
      if (context.state !== 'running') {
        resolve();
        return;
      }
      const done = () => {
        context.removeEventListener('statechange', stopped);
        recorder.reached = null;
        resolve();
      };
      const stopped = () => {
        if (context.state !== 'running') done();
      };
      context.addEventListener('statechange', stopped);
      recorder.reached = done;
      recorder.node.port.postMessage(Math.ceil((context.currentTime + seconds) * context.sampleRate));
    });
  }
  window.kwiboSoundRecordedAhead = async (seconds) => {
    await window.kwiboRecorderListening();
    await Promise.all(recorders.map((recorder) => RecordedUntil(recorder, seconds)));
  };

  window.kwiboTakeRecordedSound = () => {
    const taken = blocks;
    blocks = [];
    const bytes = taken.reduce((sum, block) => sum + 8 + 2 * block.samples.length, 0);
    const out = new DataView(new ArrayBuffer(bytes));
    let at = 0;
    for (const block of taken) {
      out.setUint32(at, block.frame, true);
      out.setUint32(at + 4, block.samples.length, true);
      at += 8;
      for (const sample of block.samples) {
        out.setInt16(at, sample, true);
        at += 2;
      }
    }
    const raw = new Uint8Array(out.buffer);
    let text = '';
    for (let i = 0; i < raw.length; i += 0x8000)
      text += String.fromCharCode.apply(null, raw.subarray(i, i + 0x8000));
    return {rate, blocks: btoa(text)};
  };
})();
