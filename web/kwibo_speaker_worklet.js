// The speaker's audio worklet (web/kwibo_speaker.js): it plays the samples
// queued to it one after another, and silence when none are left. The build
// puts this file's text, without its comment lines, into the page's script
// (web/CMakeLists.txt), which loads it from there: no file more to fetch.
registerProcessor('kwibo-speaker', class extends AudioWorkletProcessor {
  constructor() {
    super();
    this.queued = [];
    this.played = 0;
    this.port.onmessage = (message) => this.queued.push(message.data);
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    for (let i = 0; i < out.length && this.queued.length;) {
      const chunk = this.queued[0];
      const n = Math.min(out.length - i, chunk.length - this.played);
      out.set(chunk.subarray(this.played, this.played + n), i);
      i += n;
      this.played += n;
      if (this.played === chunk.length) {
        this.queued.shift();
        this.played = 0;
      }
    }
    return true;
  }
});
