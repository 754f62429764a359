// The in-memory program (kwibo_web_reference): the screens the page must
// show, step by step, for a seed of the dice.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {dataFolder, referenceProgram} from './environment.mjs';

function Run(args) {
  return execFileSync(referenceProgram, args, {cwd: dataFolder, encoding: 'utf8'});
}

// The points the tests click on, by name (and `dice`, die 1 first).
export const points = JSON.parse(Run(['points']));
// The throw's sound (`tones`, `toneTicks`, `ticksPerSecond`, `seconds` and
// each tone's `hz`) and the beep's (`hz`, `seconds`).
export const sounds = JSON.parse(Run(['sounds']));

// The steps of the tour, or of the given clicks ([x, y] each), for the seed:
// each with `what`, `click`, `beeps`, `printed`, `status`, `graphics` and
// `screen()`, its screen as RGBA bytes.
export function ReferenceSteps(seed, clicks) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kwibo-web-reference-'));
  try {
    if (clicks) {
      Run(['clicks', String(seed), folder, ...clicks.map(([x, y]) => `${x},${y}`)]);
    } else {
      Run(['tour', String(seed), folder]);
    }
    const run = JSON.parse(fs.readFileSync(path.join(folder, 'steps.json'), 'utf8'));
    for (const step of run.steps) {
      const indices = fs.readFileSync(path.join(folder, step.screen));
      let rgba = null;
      step.screen = () => (rgba ??= ToRgba(indices, run.palette));
    }
    return run.steps;
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

function ToRgba(indices, palette) {
  const rgba = Buffer.alloc(indices.length * 4);
  for (let i = 0; i < indices.length; ++i) {
    const [r, g, b] = palette[indices[i] & 15];
    rgba[4 * i] = r;
    rgba[4 * i + 1] = g;
    rgba[4 * i + 2] = b;
    rgba[4 * i + 3] = 255;
  }
  return rgba;
}
