// The browser page measured beside its references, side by side in one
// headless Chromium run: every figure is given with the reference measured in
// the same run, min/median/max over repeats.
//   node bench/web_measure.mjs GAME_FOLDER BARE_FOLDER BLANK_FOLDER REFERENCE
// REFERENCE is the tests' kwibo_web_reference: the points clicked on and the
// throw's length, as the tests have them. Prints a Markdown report; exits 1
// when a goal is missed.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import zlib from 'node:zlib';

import {ServeFolder} from '../tests/web/support/page_server.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '..', 'web', 'package.json'));
const {chromium} = require('playwright-core');

const [gameFolder, bareFolder, blankFolder, reference] = process.argv.slice(2);
const points = JSON.parse(execFileSync(reference, ['points'], {encoding: 'utf8'}));
const sounds = JSON.parse(execFileSync(reference, ['sounds'], {encoding: 'utf8'}));
const kLoads = 40;
const kIdleSeconds = 10;
const kIdleRepeats = 3;
const kThrows = 10;
const kClicks = 100;
const kTouches = 100;
// A phone held in landscape.
const kPhone = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3};

// Put into every page: when the canvas is drawn on, and when the frame after
// that drawing is laid out (the next animation frame).
const kProbe = `
  window.kwiboProbe = {puts: [], frames: [], releases: []};
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    put.apply(this, args);
    // Only canvases on the page count (not the bitmap the game's arrow is made in).
    if (!this.canvas.isConnected) return;
    const at = performance.now();
    kwiboProbe.puts.push(at);
    requestAnimationFrame(() => kwiboProbe.frames.push([at, performance.now()]));
  };
  addEventListener('pointerup', (event) => kwiboProbe.releases.push(event.timeStamp), true);
  // A finger down: the page draws the loupe in its handler on the picture,
  // which runs before this one, on the way back up; the frame after it shows
  // the loupe.
  kwiboProbe.touches = [];
  addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') return;
    const drawn = performance.now() - event.timeStamp;
    requestAnimationFrame(
        () => kwiboProbe.touches.push([drawn, performance.now() - event.timeStamp]));
  });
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

async function OpenPage(url, options = {viewport: {width: 640, height: 480}}) {
  const context = await browser.newContext(options);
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

// Load to first frame, at a second visit: from the start of the navigation to
// the animation frame after the canvas was first drawn on. The first visit
// has left what it keeps (the game's service worker and its cache, the
// browser's cache).
async function SecondVisitFirstFrameMs(url) {
  const first = await OpenPage(url);
  await WaitForFrames(first, 1);
  await first.evaluate(async () => {
    if (!navigator.serviceWorker || !document.querySelector('script[src*="kwibo.js"]')) return;
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 10));
  });
  const page = await first.context().newPage();
  await page.addInitScript({content: kProbe});
  await page.goto(url);
  await WaitForFrames(page, 1);
  const [, frame] = await page.evaluate(() => window.kwiboProbe.frames[0]);
  await first.context().close();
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

// The page point at the middle of a screen pixel (the bare page's canvas is
// the screen at 1:1).
async function PagePoint(page, x, y) {
  const rect = await page.evaluate(() => {
    const stage = document.getElementById('stage') || document.getElementById('screen');
    const box = stage.getBoundingClientRect();
    return {left: box.left, top: box.top, width: box.width, height: box.height};
  });
  return {
    x: rect.left + ((x + 0.5) * rect.width) / 640,
    y: rect.top + ((y + 0.5) * rect.height) / 480,
  };
}

async function ClickPixel(page, x, y) {
  const at = await PagePoint(page, x, y);
  await page.mouse.click(at.x, at.y);
}

// The game page at its menu: first frame drawn.
async function GamePage(options) {
  const page = await OpenPage(servers.game.url, options);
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
  loads.game.push(await SecondVisitFirstFrameMs(servers.game.url));
  loads.bare.push(await SecondVisitFirstFrameMs(servers.bare.url));
}
const transfer = {
  game: TransferBytes(servers.game, gameFolder),
  bare: TransferBytes(servers.bare, bareFolder),
};

// Idle: the game waiting at its menu on a phone's page, before any sound and
// after a throw has started the page's sound; a blank page beside each.
const idle = {
  blank: [],
  menu: [],
  afterThrow: []
};
for (let i = 0; i < kIdleRepeats; ++i) {
  const blank = await OpenPage(servers.blank.url, kPhone);
  idle.blank.push(await IdleCorePercent(blank));
  await blank.context().close();

  const game = await GamePage(kPhone);
  idle.menu.push(await IdleCorePercent(game));
  await ClickPixel(game, ...points.spelen);
  await ClickPixel(game, ...points.dobbellen);
  await ClickPixel(game, ...points.stoppen);
  idle.afterThrow.push(await IdleCorePercent(game));
  await game.context().close();
}

// Throws, on a phone's page: from the first tone asked for to the wait that
// follows the last.
const game = await GamePage(kPhone);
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
  await ClickPixel(game, ...points.spelen);
  await ClickPixel(game, ...points.dobbellen);
  await game.waitForFunction((n) => window.kwiboThrows.length >= n, i + 1);
  await ClickPixel(game, ...points.stoppen);
}
const throws = await game.evaluate(() => window.kwiboThrows);
await game.context().close();

// Touch down to loupe painted, on a phone's page at the menu, beside the
// buttons (lifting there clicks nothing).
const phone = await GamePage({...kPhone, hasTouch: true, isMobile: true});
const finger = await phone.context().newCDPSession(phone);
const beside = await PagePoint(phone, 80, 300);
for (let i = 0; i < kTouches; ++i) {
  await finger.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [beside]});
  await phone.waitForFunction((n) => window.kwiboProbe.touches.length >= n, i + 1);
  await finger.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await new Promise((resolve) => setTimeout(resolve, 20 + (i % 7) * 3));
}
const touches = await phone.evaluate(() => window.kwiboProbe.touches);
await phone.context().close();
const clicksPage = await GamePage();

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
await ClickPixel(clicksPage, ...points.spelen);
await ClickPixel(clicksPage, ...points.dobbellen);
await new Promise((resolve) => setTimeout(resolve, 500));
const gameClicks = await ClickToPaint(clicksPage, ...points.dice[0]);
const bare = await OpenPage(servers.bare.url);
await WaitForFrames(bare, 1);
const bareClicks = await ClickToPaint(bare, ...points.dice[0]);

for (const server of Object.values(servers)) await server.close();
await browser.close();

const load = {
  game: Stats(loads.game),
  bare: Stats(loads.bare)
};
const throwStats = Stats(throws.map((ms) => ms / (1000 * sounds.throw.seconds)));
const touchStats = {
  drawn: Stats(touches.map(([drawn]) => drawn)),
  frame: Stats(touches.map(([, frame]) => frame)),
};
const loadRatios = Stats(loads.game.map((ms, i) => ms / loads.bare[i]));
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
console.log(`| Load to first frame, second visit (min / median / max, ${kLoads} loads) | ${
    Line(load.game)} | bare page ${Line(load.bare)} | ${
    (load.game.median / load.bare.median).toFixed(2)} x (medians); load by load ${
    loadRatios.min.toFixed(2)} / ${loadRatios.median.toFixed(2)} / ${
    loadRatios.max.toFixed(2)} x |`);
console.log(
    `| Idle at the menu on an 844x390 page at dpr 3, before any sound (% of a core, ${
        kIdleRepeats} x ${kIdleSeconds} s) | ${
        Line(idleStats.menu, ' %')} | blank page ${Line(idleStats.blank, ' %')} | ${
        Signed(idleStats.menu.median - idleStats.blank.median)} % (medians) |`);
console.log(`| Idle at the menu after a throw, sound started | ${
    Line(idleStats.afterThrow, ' %')} | blank page ${Line(idleStats.blank, ' %')} | ${
    Signed(idleStats.afterThrow.median - idleStats.blank.median)} % (medians) |`);
console.log(`| A throw at 844x390, dpr 3 (${kThrows} throws), x its tones' ${
    (1000 * sounds.throw.seconds).toFixed(1)} ms | ${throwStats.min.toFixed(3)} / ${
    throwStats.median.toFixed(3)} / ${throwStats.max.toFixed(3)} x | the tones | |`);
console.log(`| Touch down to loupe drawn, 844x390, dpr 3 (${kTouches} touches) | ${
    Line(touchStats.drawn)}, p99 ${Ms(touchStats.drawn.p99)} ms | | goal p99 < 16.7 ms |`);
console.log(`| Touch down to the next animation frame | ${Line(touchStats.frame)}, p99 ${
    Ms(touchStats.frame.p99)} ms | (the bare page's click to its next frame, below) | |`);
console.log(`| Click to canvas drawn (${kClicks} clicks) | ${Line(clickStats.gameDrawn)}, p99 ${
    Ms(clickStats.gameDrawn.p99)} ms | bare page ${Line(clickStats.bareDrawn)}, p99 ${
    Ms(clickStats.bareDrawn.p99)} ms | |`);
console.log(`| Click to the next animation frame | ${Line(clickStats.gameFrame)}, p99 ${
    Ms(clickStats.gameFrame.p99)} ms | bare page ${Line(clickStats.bareFrame)}, p99 ${
    Ms(clickStats.bareFrame.p99)} ms | |`);
console.log('');

Goal(transfer.game <= 150000, `transfer ${(transfer.game / 1000).toFixed(1)} kB <= 150 kB`);
Goal(
    load.game.median <= 1.2 * load.bare.median,
    `load to first frame, second visit ${
        (load.game.median / load.bare.median).toFixed(2)} x the bare page <= 1.2 x`);
Goal(
    idleStats.menu.median <= idleStats.blank.median + 0.5,
    'idle at the menu <= blank page + 0.5 % of a core');
Goal(
    idleStats.afterThrow.median <= idleStats.blank.median + 0.5,
    'idle after a throw <= blank page + 0.5 % of a core');
Goal(throwStats.max <= 1.05, `a throw <= 1.05 x its tones (worst ${throwStats.max.toFixed(3)} x)`);
Goal(
    touchStats.drawn.p99 < 16.7,
    `touch down to loupe drawn p99 ${Ms(touchStats.drawn.p99)} ms < 16.7 ms`);
Goal(
    clickStats.gameDrawn.p99 < 16.7,
    `click to canvas drawn p99 ${Ms(clickStats.gameDrawn.p99)} ms < 16.7 ms`);
console.log(report.join('\n'));
process.exit(missed.length ? 1 : 0);
