// The browser page measured beside its references, side by side in one
// headless Chromium run: every figure is given with the reference measured in
// the same run, min/median/max over repeats.
//   node bench/web_measure.mjs GAME_FOLDER BARE_FOLDER BLANK_FOLDER
// Prints a Markdown report; exits 1 when a goal is missed.
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import zlib from 'node:zlib';

import {ServeFolder} from '../tests/web/support/page_server.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '..', 'web', 'package.json'));
const {chromium} = require('playwright-core');

const [gameFolder, bareFolder, blankFolder] = process.argv.slice(2);
const kLoads = 20;
const kIdleSeconds = 10;
const kIdleRepeats = 3;
const kThrows = 10;
const kClicks = 100;
const kThrowToneSeconds = (25 * 0.1) / 18.2;

// Put into every page: when the canvas is drawn on, and when the frame after
// that drawing is laid out (the next animation frame).
const kProbe = `
  window.kwiboProbe = {puts: [], frames: [], releases: []};
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    put.apply(this, args);
    const at = performance.now();
    kwiboProbe.puts.push(at);
    requestAnimationFrame(() => kwiboProbe.frames.push([at, performance.now()]));
  };
  addEventListener('pointerup', (event) => kwiboProbe.releases.push(event.timeStamp), true);
`;

function Stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
  return {min: sorted[0], median: at(0.5), max: sorted[sorted.length - 1], p99: at(0.99)};
}
const Ms = (value) => value.toFixed(1);
const Signed = (value) => (value >= 0 ? '+' : '') + value.toFixed(2);
const Line = (stats, unit = ' ms') =>
    `${Ms(stats.min)} / ${Ms(stats.median)} / ${Ms(stats.max)}${unit}`;

const browser = await chromium.launch({
  executablePath: process.env.KWIBO_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
const cdp = await browser.newBrowserCDPSession();
const servers = {
  game: await ServeFolder(gameFolder),
  bare: await ServeFolder(bareFolder),
  blank: await ServeFolder(blankFolder),
};

async function OpenPage(url) {
  const context = await browser.newContext({viewport: {width: 640, height: 480}});
  const page = await context.newPage();
  await page.addInitScript({content: kProbe});
  await page.goto(url);
  return page;
}

async function WaitForFrames(page, count) {
  await page.waitForFunction((n) => window.kwiboProbe.frames.length >= n, count);
}

// Transfer size: what the page asked for, gzipped.
function TransferBytes(server, folder) {
  let bytes = 0;
  for (const name of new Set(server.requested)) {
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (fs.existsSync(file)) bytes += zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
  }
  return bytes;
}

// Load to first frame: from the start of the navigation to the animation frame
// after the canvas was first drawn on.
async function FirstFrameMs(url) {
  const page = await OpenPage(url);
  await WaitForFrames(page, 1);
  const [, frame] = await page.evaluate(() => window.kwiboProbe.frames[0]);
  await page.context().close();
  return frame;
}

// CPU time of every browser process, in seconds.
async function CpuSeconds() {
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.reduce((sum, process) => sum + process.cpuTime, 0);
}

// The share of one core the browser uses while the page sits there.
async function IdleCorePercent(page) {
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const start = await CpuSeconds();
  const startTime = Date.now();
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  return (100 * (await CpuSeconds() - start)) / ((Date.now() - startTime) / 1000);
}

async function ClickPixel(page, x, y) { await page.mouse.click(x + 0.5, y + 0.5); }

// The game page at its menu: first frame drawn.
async function GamePage() {
  const page = await OpenPage(servers.game.url);
  await WaitForFrames(page, 1);
  return page;
}

const report = [];
const missed = [];
function Goal(met, text) {
  report.push(`- ${met ? 'met' : 'MISSED'}: ${text}`);
  if (!met) missed.push(text);
}

// Loads, alternating, so both pages see the same machine.
const loads = {
  game: [],
  bare: []
};
for (let i = 0; i < kLoads; ++i) {
  loads.game.push(await FirstFrameMs(servers.game.url));
  loads.bare.push(await FirstFrameMs(servers.bare.url));
}
const transfer = {
  game: TransferBytes(servers.game, gameFolder),
  bare: TransferBytes(servers.bare, bareFolder),
};

// Idle: the game waiting at its menu, before any sound and after a throw has
// started the page's sound; a blank page beside each.
const idle = {
  blank: [],
  menu: [],
  afterThrow: []
};
for (let i = 0; i < kIdleRepeats; ++i) {
  const blank = await OpenPage(servers.blank.url);
  idle.blank.push(await IdleCorePercent(blank));
  await blank.context().close();

  const game = await GamePage();
  idle.menu.push(await IdleCorePercent(game));
  await ClickPixel(game, 320, 95);   // SPELEN
  await ClickPixel(game, 515, 325);  // DOBBELLEN
  await ClickPixel(game, 515, 405);  // STOPPEN
  idle.afterThrow.push(await IdleCorePercent(game));
  await game.context().close();
}

// Throws: from the first tone asked for to the wait that follows the last.
const game = await GamePage();
await game.evaluate(() => {
  const kwibo = window.Module.kwibo;
  const sampleRate = kwibo.audioSampleRate;
  const queued = kwibo.pointerEventQueued;
  window.kwiboThrows = [];
  let first = null;
  kwibo.audioSampleRate = function() {
    if (first === null) first = performance.now();
    return sampleRate.call(kwibo);
  };
  // The page sleeps for pointer events both in a wait for the player and,
  // with a time limit, while a tone sounds; only a sleep that sets no timer
  // in the same turn of the event loop is the wait for the player.
  const setTimer = window.setTimeout;
  let asked = null;
  window.setTimeout = function(...args) {
    asked = null;
    return setTimer.apply(window, args);
  };
  kwibo.pointerEventQueued = function() {
    if (first !== null) {
      asked = performance.now();
      queueMicrotask(() => {
        if (asked === null || first === null) return;
        window.kwiboThrows.push(asked - first);
        first = null;
        asked = null;
      });
    }
    return queued.call(kwibo);
  };
});
for (let i = 0; i < kThrows; ++i) {
  await ClickPixel(game, 320, 95);   // SPELEN
  await ClickPixel(game, 515, 325);  // DOBBELLEN
  await game.waitForFunction((n) => window.kwiboThrows.length >= n, i + 1);
  await ClickPixel(game, 515, 405);  // STOPPEN
}
const throws = await game.evaluate(() => window.kwiboThrows);

// Click to paint: a die held and released, click after click, in the game;
// the bare page repainting a square of the same size in its click handler.
async function ClickToPaint(page, x, y) {
  const results = {drawn: [], frame: []};
  for (let i = 0; i < kClicks; ++i) {
    const before = await page.evaluate(() => window.kwiboProbe.frames.length);
    await ClickPixel(page, x, y);
    await WaitForFrames(page, before + 1);
    const {release, frame} = await page.evaluate(() => ({
                                                   release: window.kwiboProbe.releases.at(-1),
                                                   frame: window.kwiboProbe.frames.at(-1),
                                                 }));
    results.drawn.push(frame[0] - release);
    results.frame.push(frame[1] - release);
    await new Promise((resolve) => setTimeout(resolve, 20 + (i % 7) * 3));
  }
  return results;
}
await ClickPixel(game, 320, 95);   // SPELEN
await ClickPixel(game, 515, 325);  // DOBBELLEN
await new Promise((resolve) => setTimeout(resolve, 500));
const gameClicks = await ClickToPaint(game, 431, 93);  // die 1
const bare = await OpenPage(servers.bare.url);
await WaitForFrames(bare, 1);
const bareClicks = await ClickToPaint(bare, 431, 93);

for (const server of Object.values(servers)) await server.close();
await browser.close();

const load = {
  game: Stats(loads.game),
  bare: Stats(loads.bare)
};
const throwStats = Stats(throws.map((ms) => ms / (1000 * kThrowToneSeconds)));
const clickStats = {
  gameDrawn: Stats(gameClicks.drawn),
  gameFrame: Stats(gameClicks.frame),
  bareDrawn: Stats(bareClicks.drawn),
  bareFrame: Stats(bareClicks.frame),
};
const idleStats = {
  blank: Stats(idle.blank),
  menu: Stats(idle.menu),
  afterThrow: Stats(idle.afterThrow),
};

console.log(`## Browser page (headless Chromium ${browser.version()})\n`);
console.log('| Measure | The page | Reference, same run | Ratio |');
console.log('|---|---|---|---|');
console.log(`| Transfer, gzipped | ${(transfer.game / 1000).toFixed(1)} kB | bare page ${
    (transfer.bare / 1000).toFixed(1)} kB | goal <= 150 kB |`);
console.log(
    `| Load to first frame (min / median / max, ${kLoads} loads) | ${Line(load.game)} | bare page ${
        Line(load.bare)} | ${(load.game.median / load.bare.median).toFixed(2)} x (medians) |`);
console.log(
    `| Idle at the menu, before any sound (% of a core, ${kIdleRepeats} x ${kIdleSeconds} s) | ${
        Line(idleStats.menu, ' %')} | blank page ${Line(idleStats.blank, ' %')} | ${
        Signed(idleStats.menu.median - idleStats.blank.median)} % (medians) |`);
console.log(`| Idle at the menu after a throw, sound started | ${
    Line(idleStats.afterThrow, ' %')} | blank page ${Line(idleStats.blank, ' %')} | ${
    Signed(idleStats.afterThrow.median - idleStats.blank.median)} % (medians) |`);
console.log(`| A throw (${kThrows} throws), x its tones' ${
    (1000 * kThrowToneSeconds).toFixed(1)} ms | ${throwStats.min.toFixed(3)} / ${
    throwStats.median.toFixed(3)} / ${throwStats.max.toFixed(3)} x | the tones | |`);
console.log(`| Click to canvas drawn (${kClicks} clicks) | ${Line(clickStats.gameDrawn)}, p99 ${
    Ms(clickStats.gameDrawn.p99)} ms | bare page ${Line(clickStats.bareDrawn)}, p99 ${
    Ms(clickStats.bareDrawn.p99)} ms | |`);
console.log(`| Click to the next animation frame | ${Line(clickStats.gameFrame)}, p99 ${
    Ms(clickStats.gameFrame.p99)} ms | bare page ${Line(clickStats.bareFrame)}, p99 ${
    Ms(clickStats.bareFrame.p99)} ms | |`);
console.log('');

Goal(transfer.game <= 150000, `transfer ${(transfer.game / 1000).toFixed(1)} kB <= 150 kB`);
Goal(
    load.game.median <= 1.5 * load.bare.median,
    `load to first frame ${
        (load.game.median / load.bare.median).toFixed(2)} x the bare page <= 1.5 x`);
Goal(
    idleStats.menu.median <= idleStats.blank.median + 0.5,
    'idle at the menu <= blank page + 0.5 % of a core');
Goal(
    idleStats.afterThrow.median <= idleStats.blank.median + 0.5,
    'idle after a throw <= blank page + 0.5 % of a core');
Goal(throwStats.max <= 1.05, `a throw <= 1.05 x its tones (worst ${throwStats.max.toFixed(3)} x)`);
Goal(
    clickStats.gameDrawn.p99 < 16.7,
    `click to canvas drawn p99 ${Ms(clickStats.gameDrawn.p99)} ms < 16.7 ms`);
console.log(report.join('\n'));
process.exit(missed.length ? 1 : 0);
