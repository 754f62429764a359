// Put into the page before its own scripts: everything the page sends to its
// speakers passes through a recorder on its way, an audio worklet on the
// sound's own thread (so a busy page loses nothing), and is recorded sample for
// sample as the browser renders it.
// Silent blocks are not kept; each kept block says at which frame of the
// sound's clock it starts. kwiboTakeRecordedSound() hands over, base64, the
// blocks recorded since it was last called: for each, the frame and the
// sample count (32 bits each, little-endian), then the 16-bit samples.
(() => {
  const kRecorder = `
    registerProcessor('kwibo-recorder', class extends AudioWorkletProcessor {
      process(inputs, outputs) {
        const channel = inputs[0] && inputs[0][0];
        if (channel) outputs[0][0].set(channel);
        if (channel && channel.some((sample) => sample !== 0)) {
          const samples = Int16Array.from(channel, (s) => Math.max(-32768, Math.min(32767, Math.round(s * 32768))));
          this.port.postMessage({ frame: currentFrame, samples }, [samples.buffer]);
        }
        return true;
      }
    });`;
  const recorderUrl = URL.createObjectURL(new Blob([kRecorder], {type: 'text/javascript'}));
  const connect = AudioNode.prototype.connect;
  const taps = new WeakMap();
  let rate = 0;
  let blocks = [];

  function TapOf(context) {
    let tap = taps.get(context);
    if (tap) return tap;
    // Until the recorder is ready (the page plays nothing before that), the
    // tap leads straight to the speakers.
    tap = context.createGain();
    taps.set(context, tap);
    rate = context.sampleRate;
    connect.call(tap, context.destination);
    context.audioWorklet.addModule(recorderUrl).then(() => {
      const recorder = new AudioWorkletNode(context, 'kwibo-recorder', {outputChannelCount: [1]});
      recorder.port.onmessage = (message) => blocks.push(message.data);
      tap.disconnect();
      connect.call(tap, recorder);
      connect.call(recorder, context.destination);
    });
    return tap;
  }

  AudioNode.prototype.connect = function(target, ...rest) {
    // Pages that are no secure context have no worklets: nothing is recorded.
    if (target instanceof AudioDestinationNode && target.context.audioWorklet) {
      return connect.call(this, TapOf(target.context), ...rest);
    }
    return connect.call(this, target, ...rest);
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
