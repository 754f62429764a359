// What the page has played so far (record_sound.js), measured by
// kwibo_web_sound as the window's sound test measures its disk audio.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {soundMeasure} from './environment.mjs';

// The blocks taken from each page so far.
const recordings = new WeakMap();

// Everything the page played, from the first frame of its sound's clock that
// was heard: { rate, samples } with samples 16-bit.
export async function RecordedSamples(page) {
  const recording = recordings.get(page) || {rate: 0, blocks: []};
  recordings.set(page, recording);
  const taken = await page.evaluate(() => window.kwiboTakeRecordedSound());
  if (taken.rate) recording.rate = taken.rate;
  const bytes = Buffer.from(taken.blocks, 'base64');
  for (let at = 0; at < bytes.length;) {
    const frame = bytes.readUInt32LE(at);
    const count = bytes.readUInt32LE(at + 4);
    const samples = new Int16Array(count);
    for (let i = 0; i < count; ++i) samples[i] = bytes.readInt16LE(at + 8 + 2 * i);
    recording.blocks.push({frame, samples});
    at += 8 + 2 * count;
  }
  const {blocks} = recording;
  if (blocks.length === 0) return {rate: recording.rate, samples: new Int16Array(0)};
  const first = blocks[0].frame;
  const last = blocks[blocks.length - 1];
  const samples = new Int16Array(last.frame + last.samples.length - first);
  for (const block of blocks) samples.set(block.samples, block.frame - first);
  return {rate: recording.rate, samples};
}

// The sounds heard (start, length, hz, beep) and, for `tones` > 0, the fit of
// that many equal tones over the sounds that are no beeps.
export function Measure({rate, samples}, tones = 0) {
  if (samples.length === 0) return {sounds: []};
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kwibo-web-sound-'));
  const file = path.join(folder, 'samples.s16');
  try {
    fs.writeFileSync(file, Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength));
    return JSON.parse(
        execFileSync(soundMeasure, [file, String(rate), String(tones)], {encoding: 'utf8'}));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// Once the recorder listens to the page's sound (it is made with the sound,
// at the page's first press): a sound the next input brings is recorded.
export async function RecorderListening(page) {
  await page.evaluate(() => window.kwiboRecorderListening());
}

// Once everything the page's sound plays until its clock is `seconds` further
// on is recorded, or the sound has stopped.
export async function SoundRecordedAhead(page, seconds) {
  await page.evaluate((ahead) => window.kwiboSoundRecordedAhead(ahead), seconds);
}

export async function BeepsHeard(page) {
  return Measure(await RecordedSamples(page)).sounds.filter((sound) => sound.beep).length;
}
