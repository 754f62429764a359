// Put into the page before its own scripts: everything the page sends to its
// speakers is also recorded, sample for sample as the browser renders it.
// Silent stretches are not kept; each kept chunk says at which frame of the
// recording it starts. The recorder takes every rendered block in turn, so
// blocks are counted (a block's own playbackTime is only an estimate).
(() => {
  const BLOCK = 2048;
  const connect = AudioNode.prototype.connect;
  const recorders = new WeakMap();
  const sound = {rate: 0, chunks: []};
  window.kwiboRecordedSound = sound;

  function RecorderOf(context) {
    let recorder = recorders.get(context);
    if (recorder) return recorder;
    recorder = context.createScriptProcessor(BLOCK, 1, 1);
    let frame = 0;
    recorder.onaudioprocess = (event) => {
      const samples = event.inputBuffer.getChannelData(0);
      sound.rate = context.sampleRate;
      if (samples.some((sample) => sample !== 0)) {
        sound.chunks.push({frame, samples: Array.from(samples, (s) => Math.round(s * 32768))});
      }
      frame += samples.length;
    };
    connect.call(recorder, context.destination);
    recorders.set(context, recorder);
    return recorder;
  }

  AudioNode.prototype.connect = function(target, ...rest) {
    if (target instanceof AudioDestinationNode) connect.call(this, RecorderOf(target.context));
    return connect.call(this, target, ...rest);
  };
})();
