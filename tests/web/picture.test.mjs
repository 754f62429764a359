// The page shows what the desktop window shows at the same size in device
// pixels: the window's viewport and its scaled picture, one canvas pixel on
// each of the device's, at whole-number scales, fitted ones, and on screens
// of devicePixelRatio 2 and 3.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {ReadScreen} from './support/browser.mjs';
import {GameSession} from './support/game_session.mjs';
import {points, WindowPicture} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

const kPages = [
  {width: 1024, height: 768, deviceScaleFactor: 1},  // fitted, 1.6
  {width: 1024, height: 768, deviceScaleFactor: 2},  // the whole number 3
  {width: 844, height: 390, deviceScaleFactor: 3},   // a phone, fitted, 2.4375
];

// The largest difference of one channel between the page's picture and the
// window's viewport, and where the first differing pixel is.
function Difference(shown, window, viewport, pageWidth) {
  let largest = 0;
  let first = null;
  for (let y = 0; y < viewport.height; ++y) {
    for (let x = 0; x < viewport.width; ++x) {
      const at = 4 * (y * viewport.width + x);
      const from = 4 * ((viewport.y + y) * pageWidth + viewport.x + x);
      for (let c = 0; c < 4; ++c) {
        const difference = Math.abs(shown[at + c] - window[from + c]);
        if (difference > largest) largest = difference;
        if (difference && !first) first = [x, y];
      }
    }
  }
  return {largest, first};
}

for (const {width, height, deviceScaleFactor} of kPages) {
  test(`a ${width}x${height} page at devicePixelRatio ${deviceScaleFactor}`, async () => {
    const session = await GameSession.Start(served.browser, served.server.url, {
      clicks: [points.spelen, points.dobbellen],
      page: {width, height, deviceScaleFactor},
    });
    const page = session.page;
    const deviceWidth = width * deviceScaleFactor;
    const deviceHeight = height * deviceScaleFactor;
    for (;;) {
      const step = session.candidates[0].steps[session.next - 1];
      const window = WindowPicture(step.indices, deviceWidth, deviceHeight);
      const placed = await page.evaluate((ratio) => {
        const rect = document.getElementById('stage').getBoundingClientRect();
        const canvas = document.getElementById('picture');
        return {
          x: rect.left * ratio,
          y: rect.top * ratio,
          width: rect.width * ratio,
          height: rect.height * ratio,
          backing: [canvas.width, canvas.height],
        };
      }, deviceScaleFactor);
      const {viewport} = window;
      assert.deepEqual(placed, {...viewport, backing: [viewport.width, viewport.height]});
      const difference =
          Difference(await ReadScreen(page, 'picture'), window.rgba, viewport, deviceWidth);
      assert.deepEqual(difference, {largest: 0, first: null}, step.what);
      if (!session.NextStep()) break;
      await session.Play();
    }
    assert.deepEqual(page.errors, []);
  });
}

test('a page that changes its size lays the picture out anew, as a window does', async () => {
  const session = await GameSession.Start(
      served.browser, served.server.url, {clicks: [], page: {width: 800, height: 600}});
  const page = session.page;
  await page.setViewportSize({width: 1300, height: 980});
  const step = session.candidates[0].steps[0];
  const window = WindowPicture(step.indices, 1300, 980);
  let shown = null;
  for (let i = 0; i < 200; ++i) {
    shown = await page.evaluate(() => {
      const rect = document.getElementById('stage').getBoundingClientRect();
      return {x: rect.left, y: rect.top, width: rect.width, height: rect.height};
    });
    if (shown.width === window.viewport.width) break;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  assert.deepEqual(shown, window.viewport);
  const difference = Difference(await ReadScreen(page, 'picture'), window.rgba, window.viewport, 1300);
  assert.deepEqual(difference, {largest: 0, first: null});
});
