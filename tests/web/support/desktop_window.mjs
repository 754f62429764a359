// The desktop program's real window (kwibo_web_desktop_window): its picture
// at each of the sizes, bars included, of the screen it opens with and of the
// screen after each of the clicks (screens that do not hang on the dice).
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

import {dataFolder, desktopWindowProgram} from './environment.mjs';

// sizes: [width, height] each; clicks: [x, y] each. Returns for each step (0
// the start, then one for each click) a Map from `${width}x${height}` to the
// window's RGBA bytes, row after row.
export async function DesktopPictures(sizes, clicks) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kwibo-web-desktop-'));
  try {
    const sizeList = sizes.map(([width, height]) => `${width}x${height}`);
    await promisify(execFile)(
        desktopWindowProgram, [folder, sizeList.join(','), ...clicks.map(([x, y]) => `${x},${y}`)],
        {cwd: dataFolder});
    const steps = [];
    for (let step = 0; step <= clicks.length; ++step) {
      steps.push(new Map(sizeList.map(
          (size) => [size, fs.readFileSync(path.join(folder, `step-${step}-${size}.rgba`))])));
    }
    return steps;
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}
