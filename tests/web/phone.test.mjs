// The page on an 844x390 phone at devicePixelRatio 3, played by touch: a tap
// is a click where the finger lifts; while it is down, the target under it
// is outlined and a loupe shows the pixels around it, drawn over the picture
// and never into it; a finger that slides on before lifting acts where it
// lifts, and lifting beside the picture acts nowhere; a finger on a target's
// edge pixel outlines it; no arrow is drawn for a finger.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {CanvasRect, ReadScreen, WaitFor, WatchTakenEvents} from './support/browser.mjs';
import {Finger, Outlined, WaitForOutline} from './support/finger.mjs';
import {GameSession} from './support/game_session.mjs';
import {points} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();
const kPhone = {width: 844, height: 390, deviceScaleFactor: 3, touch: true};

// Whether the game's arrow shows on the page.
function ArrowShown(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('arrow');
    return getComputedStyle(canvas).display !== 'none';
  });
}

// The loupe: shown, its side in device pixels and how many of them a screen
// pixel takes there (the pixel the finger acts on is framed in its middle).
function Loupe(page) {
  return page.evaluate(() => {
    const loupe = document.getElementById('loupe');
    return {shown: !loupe.hidden, side: loupe.width,
            cssSide: loupe.getBoundingClientRect().width * devicePixelRatio};
  });
}

test('a game played by touch on a phone', async () => {
  const [row1, row2] = points.rows;
  const session = await GameSession.Start(served.browser, served.server.url, {
    clicks: [points.spelen, points.dobbellen, points.dice[0], row2],
    page: kPhone,
  });
  const page = session.page;
  const finger = await Finger.On(page);
  const tap = (step) => finger.Tap(step.click);

  await session.PlayWith(tap);  // SPELEN
  await session.PlayWith(tap);  // DOBBELLEN
  assert.equal(await ArrowShown(page), false, 'the arrow is drawn for a finger');

  // Die 1 held; while the finger is down, its square is outlined and the
  // loupe shows, over the picture: the game's canvases stay as they were.
  await session.PlayWith(async (step) => {
    const screen = await ReadScreen(page);
    const picture = await ReadScreen(page, 'picture');
    await finger.Down(step.click);
    // The die's square, as the game's hit test takes it.
    assert.deepEqual(await WaitForOutline(page, [418, 80, 444, 106]), [418, 80, 444, 106]);
    const loupe = await Loupe(page);
    assert.ok(loupe.shown, 'no loupe');
    assert.ok(Math.abs(loupe.cssSide - loupe.side) < 0.1, 'the loupe is not drawn at the device\'s pixels');
    // The picture shows a screen pixel as 2.4375 device pixels; the loupe as 7.
    assert.equal(await page.evaluate(() => {
      const canvas = document.getElementById('loupe');
      const context = canvas.getContext('2d');
      // The framed pixel in the middle: its frame's colour, 3 pixels thick.
      const middle = (canvas.width - 7) / 2;
      return Array.from(context.getImageData(middle - 1, middle + 3, 1, 1).data).join(',');
    }), '255,85,255,255');
    assert.ok((await ReadScreen(page)).equals(screen), 'the loupe drew into the game\'s screen');
    assert.ok((await ReadScreen(page, 'picture')).equals(picture), 'the loupe drew into the picture');
    assert.equal(await ArrowShown(page), false);
    await finger.Up();
    const lifted = await WaitFor(async () => {
      const shown = (await Loupe(page)).shown || (await Outlined(page)) !== 'nothing is outlined';
      return shown ? 'the loupe stays after the finger lifts' : undefined;
    });
    assert.equal(lifted, undefined);
  });

  // Pressed on the first row, slid to the second before lifting: the second
  // row is scored, as the in-memory program scores it for that one click.
  await session.PlayWith(async () => {
    await finger.Down(row1);
    await finger.MoveTo([row1[0], (row1[1] + row2[1]) / 2]);
    await finger.MoveTo(row2);
    assert.deepEqual(await WaitForOutline(page, [10, 90, 340, 105]), [10, 90, 340, 105]);
    await finger.Up();
  });

  // Pressed on DOBBELLEN and lifted beside the picture: no throw.
  const screen = await ReadScreen(page);
  await WatchTakenEvents(page);
  const rect = await CanvasRect(page);
  await finger.Down(points.dobbellen);
  await finger.MoveToPagePoint({x: rect.left + rect.width + 40, y: rect.top + rect.height / 2});
  await finger.Up();
  const taken = await WaitFor(() => page.evaluate(() => {
    const event = window.kwiboLastTaken;
    return event && event.button === 1 && !event.down ? undefined : 'the lift is not taken';
  }));
  assert.equal(taken, undefined);
  assert.ok((await ReadScreen(page)).equals(screen), 'a lift beside the picture clicked');
  assert.equal(await ArrowShown(page), false);
  assert.deepEqual(page.errors, []);
});

// SPELEN's area as the menu's hit test takes it, corners included, and a
// finger on each of its edge pixels and one pixel beyond each.
const kSpelenArea = [170, 70, 470, 120];
const kEdgeTouches = [
  {at: [170, 95], outlined: kSpelenArea},
  {at: [470, 95], outlined: kSpelenArea},
  {at: [320, 70], outlined: kSpelenArea},
  {at: [320, 120], outlined: kSpelenArea},
  {at: [169, 95], outlined: null},
  {at: [471, 95], outlined: null},
  {at: [320, 69], outlined: null},
  {at: [320, 121], outlined: null},
];

test('a finger on a target\'s edge pixel outlines the target, one pixel beyond it nothing', async () => {
  // Scale 2, with room beside the picture: each screen pixel two CSS pixels,
  // its centre on a whole one.
  const session = await GameSession.Start(
      served.browser, served.server.url, {clicks: [], page: {width: 1400, height: 960, touch: true}});
  const page = session.page;
  const finger = await Finger.On(page);
  const rect = await CanvasRect(page);
  for (const {at, outlined} of kEdgeTouches) {
    await finger.Down(at);
    // The loupe shows for every finger on the picture: the page has taken it.
    const taken = await WaitFor(async () => ((await Loupe(page)).shown ? undefined : 'no loupe'));
    assert.equal(taken, undefined, `${at}`);
    assert.deepEqual(await Outlined(page), outlined ?? 'nothing is outlined', `${at}`);
    // Lifted beside the picture: no click.
    await finger.MoveToPagePoint({x: rect.left + rect.width + 40, y: rect.top + rect.height / 2});
    await finger.Up();
    const lifted = await WaitFor(async () => ((await Loupe(page)).shown ? 'the loupe stays' : undefined));
    assert.equal(lifted, undefined, `${at}`);
  }
  assert.deepEqual(page.errors, []);
});

test('the page neither scrolls nor selects, but zooms; a mouse brings the arrow back', async () => {
  const session = await GameSession.Start(
      served.browser, served.server.url, {clicks: [], page: kPhone});
  const page = session.page;
  const styles = await page.evaluate(() => {
    const style = getComputedStyle(document.body);
    return {touch: style.touchAction, select: style.userSelect,
            viewport: document.querySelector('meta[name=viewport]').content};
  });
  // Pinched (odd_browser.test.mjs), but neither panned nor zoomed by a double tap.
  assert.equal(styles.touch, 'pinch-zoom');
  assert.equal(styles.select, 'none');
  assert.doesNotMatch(styles.viewport, /user-scalable|maximum-scale/);
  assert.equal(await ArrowShown(page), false);
  const rect = await CanvasRect(page);
  await page.mouse.move(rect.left + 100, rect.top + 100);
  const arrow = await WaitFor(
      async () => ((await ArrowShown(page)) ? undefined : 'no arrow for the mouse'));
  assert.equal(arrow, undefined);
  assert.deepEqual(page.errors, []);
});

test('the whole screen from the page\'s control, and the hint to turn a phone held upright', async () => {
  const session = await GameSession.Start(
      served.browser, served.server.url, {clicks: [], page: {...kPhone, width: 390, height: 844}});
  const page = session.page;
  const shown = (id) => page.evaluate((id) => {
    const element = document.getElementById(id);
    return getComputedStyle(element).display !== 'none';
  }, id);
  assert.equal(await shown('turn'), true, 'no hint to turn the phone');
  // The hint lies in the empty part below the picture.
  const [hint, stage] = await page.evaluate(() => ['turn', 'stage'].map((id) => {
    const rect = document.getElementById(id).getBoundingClientRect();
    return {top: rect.top, bottom: rect.bottom};
  }));
  assert.ok(hint.top >= stage.bottom, `the hint (${hint.top}) overlaps the picture (${stage.bottom})`);
  assert.equal(await shown('fullscreen'), true, 'no fullscreen control');
  assert.equal(await page.locator('#fullscreen').textContent(), 'Volledig scherm');
  await page.locator('#fullscreen').tap();
  const full = await WaitFor(() => page.evaluate(
      () => (document.fullscreenElement ? undefined : 'the page is not on the whole screen')));
  assert.equal(full, undefined);
  assert.equal(await WaitFor(async () => (await shown('fullscreen')) ? 'the control shows' : undefined),
               undefined);
  await page.evaluate(() => document.exitFullscreen());
  assert.equal(await WaitFor(async () => (await shown('fullscreen')) ? undefined : 'no control'),
               undefined);

  await page.setViewportSize({width: 844, height: 390});
  assert.equal(await WaitFor(async () => (await shown('turn')) ? 'the hint shows' : undefined),
               undefined);
  // Held in landscape, the page's controls stand beside the picture.
  const beside = await WaitFor(() => page.evaluate(() => {
    const controls = document.getElementById('controls').getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    return controls.left >= stage.right ? undefined :
                                          `the controls (${controls.left}) overlap the picture (${stage.right})`;
  }));
  assert.equal(beside, undefined);
  assert.deepEqual(page.errors, []);
});
