// The pointer on the page: clicks map to the picture's pixels exactly at
// every scale (a click on a button's edge pixel hits it, one pixel beside it
// does not), the picture's scale follows the page's size, a release outside
// the canvas moves the pointer (clamped) but completes no click, while the
// next release over it does, the game's own arrow shows where
// the game has the pointer, and a press made during a throw is kept for the
// wait after it, as the mouse driver keeps it, also when a move follows it
// before the program takes either.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {CanvasRect, PagePoint, ReadScreen, WaitFor, WatchTakenEvents} from './support/browser.mjs';
import {GameSession} from './support/game_session.mjs';
import {points, sounds} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

// The play button accepts x 170 to 470, y 70 to 120, its outline included.
const kEdgeClicks = [[169, 95], [170, 70], points.stoppen, [471, 95], [470, 120], points.stoppen];

const kScales = [
  {width: 640, height: 480, deviceScaleFactor: 1, scale: 1},
  {width: 960, height: 720, deviceScaleFactor: 1, scale: 1.5},
  {width: 1280, height: 960, deviceScaleFactor: 1, scale: 2},
  {width: 640, height: 480, deviceScaleFactor: 2, scale: 1},
  // The whole-number scale while it fills at least 85 % of the page's height,
  // otherwise the picture fits the page.
  {width: 1400, height: 1000, deviceScaleFactor: 1, scale: 2},
  {width: 1100, height: 800, deviceScaleFactor: 1, scale: 800 / 480},
  {width: 600, height: 400, deviceScaleFactor: 1, scale: 400 / 480},
];

for (const {width, height, deviceScaleFactor, scale} of kScales) {
  test(
      `a ${width}x${height} page at devicePixelRatio ${deviceScaleFactor}: scale ${
          scale.toFixed(3)}, clicks on the edge pixels`,
      async () => {
        const session = await GameSession.Start(
            served.browser, served.server.url,
            {clicks: kEdgeClicks, page: {width, height, deviceScaleFactor}});
        const rect = await CanvasRect(session.page);
        // As the window sizes its picture: whole pixels.
        assert.ok(Math.abs(rect.width - 640 * scale) < 1, `the picture is ${rect.width} wide`);
        assert.ok(Math.abs(rect.height - 480 * scale) < 1, `the picture is ${rect.height} high`);
        // The picture's canvas holds one pixel for each of the device's.
        const backing = await session.page.evaluate(() => {
          const canvas = document.getElementById('picture');
          return [canvas.width, canvas.height];
        });
        assert.deepEqual(
            backing, [rect.width * deviceScaleFactor, rect.height * deviceScaleFactor]);
        while (session.NextStep()) await session.Play();
        assert.deepEqual(session.page.errors, []);
      });
}

// The arrow's pixels at screen pixels around (x, y), clear where it is not:
// its tip is black, the pixel two rows below and one to the right white. Its
// canvas stands where the page placed it, in per cent of the picture.
async function ArrowAt(page, x, y) {
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById('arrow');
    const left = Math.round((parseFloat(canvas.style.left) * 640) / 100);
    const top = Math.round((parseFloat(canvas.style.top) * 480) / 100);
    const context = canvas.getContext('2d');
    const pixel = (px, py) => {
      const [cx, cy] = [px - left, py - top];
      if (canvas.hidden || cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) {
        return '0,0,0,0';
      }
      return Array.from(context.getImageData(cx, cy, 1, 1).data).join(',');
    };
    return {tip: pixel(x, y), inside: pixel(x + 1, y + 2), beside: pixel(x - 1, y)};
  }, [x, y]);
}

async function WaitForArrow(page, x, y) {
  let arrow;
  await WaitFor(async () => {
    arrow = await ArrowAt(page, x, y);
    return arrow.tip === '0,0,0,255' && arrow.inside === '255,255,255,255' ? undefined : 'no arrow';
  });
  return arrow;
}

test('the arrow, a release outside the canvas, and the pointer clamped to the range', async () => {
  // 1000x720: scale 1.5, with bars of 20 CSS pixels left and right.
  const session = await GameSession.Start(served.browser, served.server.url, {
    clicks: [points.info, [300, 300], points.einde],
    page: {width: 1000, height: 720},
  });
  const page = session.page;
  // Start-up sets the pointer to (200, 100): the game's arrow is there.
  assert.deepEqual(
      await WaitForArrow(page, 200, 100),
      {tip: '0,0,0,255', inside: '255,255,255,255', beside: '0,0,0,0'});

  const rect = await CanvasRect(page);
  await session.Play();  // the info screen
  const overCanvas = PagePoint(rect, 300, 300);
  await page.mouse.move(overCanvas.x, overCanvas.y);
  assert.equal((await WaitForArrow(page, 300, 300)).inside, '255,255,255,255');

  // Pressed over the canvas and released over the bar left of it: the
  // pointer follows, clamped to x 0, but the release beside the screen
  // completes no click, and the info screen stays. The game still has the
  // button held, so the next release over the canvas is the click that any
  // click on the info screen takes back to the menu.
  const infoScreen = await ReadScreen(page);
  await WatchTakenEvents(page);
  await session.PlayWith(async () => {
    await page.mouse.down();
    await page.mouse.move(rect.left - 15, overCanvas.y, {steps: 4});
    await page.mouse.up();
    // The program draws what a click brings before it sleeps again, and the
    // page runs this only while it sleeps.
    const untaken = await WaitFor(() => page.evaluate(() => {
      const event = window.kwiboLastTaken;
      return event && event.button === 1 && !event.down && event.x < 0 ?
          undefined :
          'the release beside the canvas is not taken';
    }));
    assert.equal(untaken, undefined);
    assert.ok((await ReadScreen(page)).equals(infoScreen), 'the release beside the canvas clicked');
    assert.equal((await WaitForArrow(page, 0, 300)).inside, '255,255,255,255');

    await page.mouse.move(overCanvas.x, overCanvas.y);
    await page.mouse.down();
    await page.mouse.up();
  });

  await session.Play();  // EINDE: the arrow is hidden
  const arrow = await ArrowAt(page, 0, 300);
  assert.equal(arrow.tip, '0,0,0,0');
  assert.deepEqual(page.errors, []);
});

// Throws (the session's next step, DOBBELLEN) with the given pointer events
// ([type, [x, y], buttons] each, a mouse's) sent to the page in one task at the
// throw's first tone, while the program sounds the throw; checks that they
// came within it. window.kwiboSend(type, [x, y], buttons) sends one more later.
async function ThrowWithEventsAtItsFirstTone(session, events) {
  const page = session.page;
  await page.evaluate((events) => {
    const kwibo = window.Module.kwibo;
    const sampleRate = kwibo.audioSampleRate;
    const canvas = document.getElementById('picture');
    const rect = canvas.getBoundingClientRect();
    const at = ([x, y]) => ({clientX: rect.left + x + 0.5, clientY: rect.top + y + 0.5});
    window.kwiboSend = (type, point, buttons) => canvas.dispatchEvent(new PointerEvent(type, {
      ...at(point),
      button: 0,
      buttons,
      pointerId: 1,
      pointerType: 'mouse',
      isPrimary: true,
      bubbles: true,
    }));
    window.kwiboTones = 0;
    kwibo.audioSampleRate = function() {
      if (++window.kwiboTones === 1) {
        setTimeout(() => {
          window.kwiboTonesAtEvents = window.kwiboTones;
          for (const [type, point, buttons] of events) window.kwiboSend(type, point, buttons);
        }, 0);
      }
      return sampleRate.call(kwibo);
    };
  }, events);
  await session.Play();  // DOBBELLEN
  const tones = await page.evaluate(() => [window.kwiboTonesAtEvents, window.kwiboTones]);
  assert.ok(tones[0] < sounds.throw.tones, `the events came after ${tones[0]} of the throw's tones`);
  assert.equal(tones[1], sounds.throw.tones);
}

test(
    'a press made during a throw counts at its release after it; a click made and ended within the throw is not seen',
    async () => {
      const session = await GameSession.Start(
          served.browser, served.server.url,
          {clicks: [points.spelen, points.dobbellen, points.dice[1]]});
      const page = session.page;
      await session.Play();  // SPELEN
      const [die2, die3] = [points.dice[1], points.dice[2]];
      // Die 3 clicked and die 2 pressed during the throw; die 2 still pressed.
      await ThrowWithEventsAtItsFirstTone(
          session, [['pointerdown', die3, 1], ['pointerup', die3, 0], ['pointerdown', die2, 1]]);
      await session.PlayWith(() => page.evaluate(
          (die2) => window.kwiboSend('pointerup', die2, 0), die2));  // die 2 held, die 3 not
      assert.deepEqual(page.errors, []);
    });

test('a press and a move in one task during a throw still click at the release', async () => {
  const session = await GameSession.Start(
      served.browser, served.server.url, {clicks: [points.spelen, points.dobbellen, points.dice[1]]});
  const page = session.page;
  await session.Play();  // SPELEN
  // Die 2 pressed, and the mouse moved on within it, before the program takes
  // either: the move must not take the press's place in the queue.
  const die2 = points.dice[1];
  await ThrowWithEventsAtItsFirstTone(
      session, [['pointerdown', die2, 1], ['pointermove', [die2[0] + 1, die2[1]], 1]]);
  await session.PlayWith(() => page.evaluate(
      (die2) => window.kwiboSend('pointerup', die2, 0), die2));  // die 2 held
  assert.deepEqual(page.errors, []);
});
