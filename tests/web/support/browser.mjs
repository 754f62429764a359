// Debian's Chromium, headless, driven by playwright-core; every page records
// what it plays (record_sound.js).
import {createRequire} from 'node:module';
import path from 'node:path';

import {chromiumPath, nodeModules, supportFolder} from './environment.mjs';

const require = createRequire(path.join(nodeModules, 'playwright-core', 'package.json'));
const {chromium} = require('playwright-core');

export const kWidth = 640;
export const kHeight = 480;

// `args`: further command-line switches.
export async function LaunchBrowser(args = []) {
  return chromium.launch({
    executablePath: chromiumPath,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', ...args],
  });
}

// A fresh page of the given size (a phone's: `touch`), in a context of its
// own or in the given one, with `init` (a function) run before its scripts;
// its errors are collected, not thrown.
export async function NewPage(browser, {
  width = 640, height = 480, deviceScaleFactor = 1, touch = false, context = null, init = null,
} = {}) {
  context ??= await browser.newContext(
      {viewport: {width, height}, deviceScaleFactor, hasTouch: touch, isMobile: touch});
  const page = await context.newPage();
  await page.addInitScript({path: path.join(supportFolder, 'record_sound.js')});
  if (init) await page.addInitScript(init);
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  return page;
}

// The canvas's pixels as RGBA bytes: the game's 640x480 (`screen`), or the
// picture the page shows (`picture`, at the device's pixels).
export async function ReadScreen(page, canvasId = 'screen') {
  const base64 = await page.evaluate((id) => {
    const canvas = document.getElementById(id);
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgba.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, canvasId);
  return Buffer.from(base64, 'base64');
}

// Hands the page the pictures its canvas is to be compared with, before the
// click that should bring them: the comparison then runs in the page, so that
// waiting for a screen takes little of the page's time (its tones are timed on
// that same thread).
export async function ExpectScreens(page, pictures) {
  await page.evaluate((encoded) => {
    window.kwiboExpectedScreens = encoded.map((text) => {
      const bytes = atob(text);
      const pixels = new Uint8Array(bytes.length);
      for (let i = 0; i < bytes.length; ++i) pixels[i] = bytes.charCodeAt(i);
      return pixels;
    });
  }, pictures.map((rgba) => rgba.toString('base64')));
}

// For each expected picture, how the canvas differs from it (the number of
// pixels and the first, described), or nothing when it is the same.
export async function ScreenDifferences(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const shown = new Uint32Array(
        canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    return window.kwiboExpectedScreens.map((bytes) => {
      const expected = new Uint32Array(bytes.buffer);
      let count = 0;
      let first = -1;
      for (let i = 0; i < expected.length; ++i) {
        if (shown[i] === expected[i]) continue;
        if (count++ === 0) first = i;
      }
      if (!count) return null;
      const rgba =
          (value) => [value & 255, (value >>> 8) & 255, (value >>> 16) & 255, value >>> 24].join(
              ',');
      return `${count} pixels differ, first at ${first % canvas.width},${
                 Math.floor(first / canvas.width)}: ` +
          `(${rgba(shown[first])}) for (${rgba(expected[first])})`;
    });
  });
}

// Where the picture is on the page, in CSS pixels.
export async function CanvasRect(page) {
  return page.evaluate(() => {
    const rect = document.getElementById('stage').getBoundingClientRect();
    return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
  });
}

// The page point at the centre of a screen pixel.
export function PagePoint(rect, x, y) {
  return {
    x: rect.left + ((x + 0.5) * rect.width) / kWidth,
    y: rect.top + ((y + 0.5) * rect.height) / kHeight,
  };
}

export async function ClickPixel(page, x, y) {
  const at = PagePoint(await CanvasRect(page), x, y);
  await page.mouse.click(at.x, at.y);
}

// The local time of day in the page, in seconds: what the program seeds its
// dice with, to the second.
export async function PageSeconds(page) {
  return page.evaluate(() => {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
  });
}

// Waits until `check` (async) returns nothing, polling; returns the last
// thing it said was wrong, or nothing.
export async function WaitFor(check, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  let wrong;
  do {
    wrong = await check();
    if (!wrong) return undefined;
    await new Promise((resolve) => setTimeout(resolve, 20));
  } while (Date.now() < deadline);
  return wrong;
}

// From now on the page keeps the last pointer event the program has taken
// (window.kwiboLastTaken).
export async function WatchTakenEvents(page) {
  await page.evaluate(() => {
    const kwibo = window.Module.kwibo;
    const take = kwibo.takePointerEvent;
    kwibo.takePointerEvent = function() {
      const event = take.call(kwibo);
      if (event) window.kwiboLastTaken = event;
      return event;
    };
  });
}
