// The page shows what the desktop window shows at the same size in device
// pixels: the built desktop program in a real window, at whole-number scales,
// fitted ones, and on screens of devicePixelRatio 2 and 3, its picture
// compared with the page's canvas, shown one canvas pixel on each of the
// device's, at its place in the page, the page's black around it.
import assert from 'node:assert/strict';
import {before, test} from 'node:test';

import {ReadScreen, WaitFor} from './support/browser.mjs';
import {DesktopPictures} from './support/desktop_window.mjs';
import {GameSession} from './support/game_session.mjs';
import {points} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

const kPages = [
  {width: 1024, height: 768, deviceScaleFactor: 1},  // fitted, 1.6
  {width: 512, height: 384, deviceScaleFactor: 2},   // the same device pixels
  {width: 1024, height: 768, deviceScaleFactor: 2},  // the whole number 3
  {width: 844, height: 390, deviceScaleFactor: 3},   // a phone, fitted, 2.4375
];
// A page that changes its size, from and to.
const kResizedFrom = {width: 800, height: 600};
const kResizedTo = {width: 1300, height: 980};
// The screens compared, each after its click: the menu, a page of text, and
// a new game's sheet (none of them hangs on the dice, which the window and the
// page each take from their own start-up time).
const kScreens = [
  {what: 'the menu'},
  {what: 'help page 1', click: points.help},
  {what: 'the menu after the help', click: points.menu},
  {what: 'a new game', click: points.spelen},
];
const kClicks = kScreens.slice(1).map(({click}) => click);

const deviceSize = ({width, height, deviceScaleFactor = 1}) =>
    [width * deviceScaleFactor, height * deviceScaleFactor];

// The window's pictures, for each step a Map by `${width}x${height}`.
let desktop = null;
before(async () => {
  const sizes = [...kPages, kResizedTo].map(deviceSize);
  const distinct = new Map(sizes.map((size) => [size.join('x'), size]));
  desktop = await DesktopPictures([...distinct.values()], kClicks);
});

// The page's canvas and where it lies in device pixels.
async function PagePicture(page, deviceScaleFactor) {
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
  return {...placed, rgba: await ReadScreen(page, 'picture')};
}

// How the page's picture differs from the window's of width x height device
// pixels: the largest difference of one channel, how many pixels differ,
// and the first of them.
function Difference(picture, window, width, height) {
  const {x: left, y: top, width: shownWidth, height: shownHeight, backing, rgba} = picture;
  // One canvas pixel on each device pixel, on whole device pixels.
  assert.deepEqual(backing, [shownWidth, shownHeight]);
  assert.ok([left, top, shownWidth, shownHeight].every(Number.isInteger), JSON.stringify(picture));
  const black = [0, 0, 0, 255];
  let largest = 0;
  let count = 0;
  let first = null;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const inside = x >= left && x < left + shownWidth && y >= top && y < top + shownHeight;
      const at = 4 * ((y - top) * shownWidth + x - left);
      const from = 4 * (y * width + x);
      let differs = false;
      for (let c = 0; c < 4; ++c) {
        const difference = Math.abs((inside ? rgba[at + c] : black[c]) - window[from + c]);
        if (difference > largest) largest = difference;
        differs ||= difference > 0;
      }
      if (differs && count++ === 0) first = [x, y];
    }
  }
  return {largest, count, first};
}

function AssertSame(t, picture, window, [width, height], what) {
  const difference = Difference(picture, window, width, height);
  t.diagnostic(`${what} at ${width}x${height}: largest channel difference ${difference.largest}`);
  assert.deepEqual(difference, {largest: 0, count: 0, first: null}, what);
}

for (const page of kPages) {
  const {width, height, deviceScaleFactor} = page;
  test(`a ${width}x${height} page at devicePixelRatio ${deviceScaleFactor}`, async (t) => {
    const session = await GameSession.Start(
        served.browser, served.server.url, {clicks: kClicks, page});
    const size = deviceSize(page);
    for (let step = 0;; ++step) {
      AssertSame(t, await PagePicture(session.page, deviceScaleFactor),
          desktop[step].get(size.join('x')), size, kScreens[step].what);
      if (!session.NextStep()) break;
      await session.Play();
    }
    assert.deepEqual(session.page.errors, []);
  });
}

test('a page that changes its size lays the picture out anew, as a window does', async (t) => {
  const session = await GameSession.Start(
      served.browser, served.server.url, {clicks: [], page: kResizedFrom});
  await session.page.setViewportSize(kResizedTo);
  const size = deviceSize(kResizedTo);
  const window = desktop[0].get(size.join('x'));
  // Laid out and drawn anew once the page has taken the resize.
  let picture = null;
  await WaitFor(async () => {
    picture = await PagePicture(session.page, 1);
    return picture.width === kResizedFrom.width ? 'still laid out for the old size' : undefined;
  });
  AssertSame(t, picture, window, size, 'the menu after the resize');
  assert.deepEqual(session.page.errors, []);
});
