// What the page has played so far (record_sound.js), measured by
// kwibo_web_sound as the window's sound test measures its disk audio.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {soundMeasure} from './environment.mjs';

export async function RecordedSamples(page) {
  const {rate, chunks} = await page.evaluate(() => window.kwiboRecordedSound);
  const last = chunks[chunks.length - 1];
  const samples = new Int16Array(last ? last.frame + last.samples.length : 0);
  for (const chunk of chunks)
    samples.set(chunk.samples.map((s) => Math.max(-32768, Math.min(32767, s))), chunk.frame);
  return {rate, samples};
}

// The sounds heard (start, length, hz, beep) and, for `tones` > 0, the fit of
// that many equal tones over the sounds that are no beeps.
export function Measure({rate, samples}, tones = 0) {
  if (samples.length === 0) return {sounds: []};
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kwibo-web-sound-')), 'samples.s16');
  try {
    fs.writeFileSync(file, Buffer.from(samples.buffer));
    return JSON.parse(
        execFileSync(soundMeasure, [file, String(rate), String(tones)], {encoding: 'utf8'}));
  } finally {
    fs.rmSync(path.dirname(file), {recursive: true, force: true});
  }
}

export async function BeepsHeard(page) {
  return Measure(await RecordedSamples(page)).sounds.filter((sound) => sound.beep).length;
}
