// The page under what a browser does besides a plain mouse: zoomed by the
// browser (Ctrl+plus and minus) and pinched, several pointers at once (a mouse
// beside a finger, two fingers, a pen), features the browser refuses, very
// small and odd page sizes, a size change in the middle of a press and of a
// throw, presses begun or ended beside the picture, and ends of a press the
// page never sees. The game plays on as with one mouse: a click is a press
// and its release on the same target, and nothing stays stuck.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {CanvasRect, ClickPixel, PagePoint, ReadScreen, WaitFor, WatchTakenEvents} from './support/browser.mjs';
import {Finger, WaitForOutline} from './support/finger.mjs';
import {GameSession} from './support/game_session.mjs';
import {points} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();
const kPhone = {width: 844, height: 390, deviceScaleFactor: 3, touch: true};
// The areas the game's hit tests take, corners included.
const kSpelenArea = [170, 70, 470, 120];
const kFirstRowArea = [10, 72, 340, 87];
const kFirstDieArea = [418, 80, 444, 106];
const kThrowArea = [400, 300, 640, 350];

// A page of a desktop browser with a touch screen beside its mouse.
async function TouchDesktop(browser, width = 1000, height = 720) {
  return {context: await browser.newContext({viewport: {width, height}, hasTouch: true})};
}

// Why the picture does not stand one canvas pixel on each device pixel,
// whole inside the page, or nothing.
function PictureOnDevicePixels(page) {
  return page.evaluate(() => {
    const ratio = devicePixelRatio;
    const rect = document.getElementById('stage').getBoundingClientRect();
    const canvas = document.getElementById('picture');
    const root = document.documentElement;
    const box = [rect.left, rect.top, rect.width, rect.height].map((value) => value * ratio);
    const near = (value, whole) => Math.abs(value - whole) < 0.05;
    const placed = near(box[2], canvas.width) && near(box[3], canvas.height) &&
                   near(box[0], Math.round(box[0])) && near(box[1], Math.round(box[1]));
    const inside = box[0] > -0.05 && box[1] > -0.05 &&
                   box[0] + box[2] < root.clientWidth * ratio + 0.55 &&
                   box[1] + box[3] < root.clientHeight * ratio + 0.55;
    return placed && inside ? undefined :
                              `a ${canvas.width}x${canvas.height} canvas shown on ${
                                  box.map((v) => v.toFixed(2))} device pixels of a ${
                                  root.clientWidth}x${root.clientHeight} page at ${ratio}`;
  });
}

// Why the game's arrow does not show with its tip on screen pixel (x, y).
function ArrowAt(page, [x, y]) {
  return page.evaluate(([x, y]) => {
    const arrow = document.getElementById('arrow');
    if (arrow.hidden) return 'no arrow';
    const stage = document.getElementById('stage').getBoundingClientRect();
    const tip = arrow.getBoundingClientRect();
    const want = [stage.left + (x * stage.width) / 640, stage.top + (y * stage.height) / 480];
    return Math.abs(tip.left - want[0]) < 0.05 && Math.abs(tip.top - want[1]) < 0.05 ?
        undefined :
        `the arrow at ${tip.left},${tip.top}, not at ${want}`;
  }, [x, y]);
}

// The part of the page in sight: the visual viewport, in the page's CSS
// pixels.
function InSight(page) {
  return page.evaluate(() => {
    const view = window.visualViewport;
    return {left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height,
            scale: view.scale};
  });
}

// Browser input lands at points of the part in sight, unscaled: a page point
// as the input that reaches it.
function InputPoint(sight, point) {
  return {x: point.x - sight.left, y: point.y - sight.top};
}

// Why the loupe does not stand wholly in sight, clear of the finger at the
// page point, about as large in sight as unpinched and drawn at the device's
// pixels, or nothing.
function LoupeInSight(page, finger) {
  return page.evaluate((finger) => {
    const view = window.visualViewport;
    const loupe = document.getElementById('loupe');
    if (loupe.hidden) return 'no loupe';
    const box = loupe.getBoundingClientRect();
    const sight = [view.offsetLeft, view.offsetTop, view.offsetLeft + view.width,
                   view.offsetTop + view.height];
    const wrong = [];
    if (box.left < sight[0] - 0.01 || box.top < sight[1] - 0.01 || box.right > sight[2] + 0.01 ||
        box.bottom > sight[3] + 0.01) {
      wrong.push(`out of sight (${[box.left, box.top, box.right, box.bottom]} in ${sight})`);
    }
    if (finger.x >= box.left && finger.x <= box.right && finger.y >= box.top &&
        finger.y <= box.bottom) {
      wrong.push('over the finger');
    }
    // About 128 CSS pixels of the page unpinched (in whole screen pixels).
    const shownSide = box.width * view.scale;
    if (shownSide > 140 || shownSide < 115) wrong.push(`${shownSide} pixels across in sight`);
    const deviceSide = box.width * devicePixelRatio * view.scale;
    if (Math.abs(deviceSide - loupe.width) > 0.1) {
      wrong.push(`${loupe.width} pixels on ${deviceSide} device pixels`);
    }
    return wrong.length ? wrong.join(', ') : undefined;
  }, finger);
}

// The browser's zoom, as Ctrl+plus and minus set it: the device's pixels stay
// those of a 1000x720 window, the page's CSS pixels grow or shrink.
async function BrowserZoom(cdp, zoom) {
  await cdp.send('Emulation.setDeviceMetricsOverride', {
    width: Math.round(1000 / zoom),
    height: Math.round(720 / zoom),
    deviceScaleFactor: zoom,
    mobile: false,
  });
}

// Chrome's zoom levels, each set before a click, by the mouse or a finger.
const kZoomedClicks = [
  {zoom: 1.25, click: points.spelen}, {zoom: 0.5, click: points.dobbellen},
  {zoom: 1.5, click: points.dice[0], finger: kFirstDieArea}, {zoom: 1.1, click: points.dobbellen},
  {zoom: 3, click: points.rows[0]}, {zoom: 1, click: points.stoppen},
];

test('zoomed in and out by the browser mid-game, the picture keeps to the device pixels and the game plays on', async () => {
  const session = await GameSession.Start(served.browser, served.server.url, {
    clicks: kZoomedClicks.map(({click}) => click),
    page: await TouchDesktop(served.browser),
  });
  const page = session.page;
  const finger = await Finger.On(page);
  const cdp = await page.context().newCDPSession(page);
  for (const {zoom, finger: outlined} of kZoomedClicks) {
    await BrowserZoom(cdp, zoom);
    assert.equal(await WaitFor(() => PictureOnDevicePixels(page)), undefined, `at ${zoom}`);
    await session.PlayWith(async (step) => {
      const at = PagePoint(await CanvasRect(page), ...step.click);
      if (outlined) {
        // The target outlined, the loupe drawn at the device's pixels.
        await finger.Down(step.click);
        assert.deepEqual(await WaitForOutline(page, outlined), outlined, `at ${zoom}`);
        assert.equal(await WaitFor(() => LoupeInSight(page, at)), undefined, `at ${zoom}`);
        await finger.Up();
        return;
      }
      await page.mouse.move(at.x, at.y);
      assert.equal(await WaitFor(() => ArrowAt(page, step.click)), undefined, `at ${zoom}`);
      await page.mouse.down();
      await page.mouse.up();
    });
  }
  assert.deepEqual(page.errors, []);
});

test('two fingers on the picture zoom the page and click nothing', async () => {
  const session = await GameSession.Start(
      served.browser, served.server.url, {clicks: [], page: kPhone});
  const page = session.page;
  const finger = await Finger.On(page);
  const menu = await ReadScreen(page);
  // Put down on SPELEN and spread apart.
  const spelen = PagePoint(await CanvasRect(page), ...points.spelen);
  const fingers = (i) => [{x: spelen.x - 10 - 3 * i, y: spelen.y - 10 - 4 * i, id: 1},
                          {x: spelen.x + 10 + 6 * i, y: spelen.y + 10 + 18 * i, id: 2}];
  await finger.cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(0)});
  for (let i = 1; i <= 10; ++i) {
    await finger.cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(i)});
  }
  await finger.cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  const zoomed = await WaitFor(async () => ((await InSight(page)).scale > 2 ? undefined : 'not zoomed'));
  assert.equal(zoomed, undefined, 'the pinch did not zoom the page');
  assert.ok((await ReadScreen(page)).equals(menu), 'the pinch clicked');
  assert.deepEqual(page.errors, []);
});

test('pinch-zoomed, a finger plays on: the target outlined, the loupe in sight; the arrow under a mouse', async () => {
  const session = await GameSession.Start(
      served.browser, served.server.url, {clicks: [points.spelen], page: kPhone});
  const page = session.page;
  const finger = await Finger.On(page);
  // Zoomed about SPELEN, as a touchpad's pinch does: SPELEN stays in sight.
  const spelen = PagePoint(await CanvasRect(page), ...points.spelen);
  await finger.cdp.send('Input.synthesizePinchGesture',
                        {x: spelen.x, y: spelen.y, scaleFactor: 3, gestureSourceType: 'mouse'});
  const zoomed = await WaitFor(async () => ((await InSight(page)).scale > 1.3 ? undefined : 'not zoomed'));
  assert.equal(zoomed, undefined);
  // The pinch is over once the page has drawn a frame at its end.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  const sight = await InSight(page);
  await session.PlayWith(async () => {
    await finger.Touch('touchStart', InputPoint(sight, spelen));
    assert.deepEqual(await WaitForOutline(page, kSpelenArea), kSpelenArea);
    assert.equal(await WaitFor(() => LoupeInSight(page, spelen)), undefined,
                 `zoomed ${sight.scale} times`);
    await finger.Up();
  });
  // A mouse on the zoomed page: the game's arrow at its screen pixel.
  const onSheet = [300, 100];
  const mouse = InputPoint(sight, PagePoint(await CanvasRect(page), ...onSheet));
  await page.mouse.move(mouse.x, mouse.y);
  assert.equal(await WaitFor(() => ArrowAt(page, onSheet)), undefined);
  assert.deepEqual(page.errors, []);
});

// A pen pressed and released through the browser's own pen input.
async function Pen(cdp, type, {x, y}, buttons) {
  await cdp.send('Input.dispatchMouseEvent', {
    type, x, y, buttons, pointerType: 'pen',
    button: type === 'mouseMoved' ? 'none' : 'left', clickCount: type === 'mouseMoved' ? 0 : 1,
  });
}

test('a mouse and a finger at once, and a pen: each click is one pointer\'s press and release', async () => {
  const session = await GameSession.Start(served.browser, served.server.url, {
    clicks: [points.spelen, points.dobbellen, points.dice[0], points.rows[0]],
    page: await TouchDesktop(served.browser),
  });
  const page = session.page;
  const finger = await Finger.On(page);
  const pagePoint = async (pixel) => PagePoint(await CanvasRect(page), ...pixel);
  await session.Play();  // SPELEN

  // The mouse pressed on DOBBELLEN; a finger taps STOPPEN meanwhile; the
  // mouse let go: a throw, and no STOPPEN.
  await session.PlayWith(async (step) => {
    const at = await pagePoint(step.click);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await finger.Tap(points.stoppen);
    await page.mouse.up();
  });

  // A finger on die 1; the mouse clicks STOPPEN meanwhile; the finger lifted:
  // die 1 kept.
  await session.PlayWith(async (step) => {
    await finger.Down(step.click);
    const stoppen = await pagePoint(points.stoppen);
    await page.mouse.click(stoppen.x, stoppen.y);
    await finger.Up();
  });

  // A pen brought over STOPPEN, then pressed on the first row: outlined as
  // under a finger, and scored where it lifts.
  await session.PlayWith(async (step) => {
    await Pen(finger.cdp, 'mouseMoved', await pagePoint(points.stoppen), 0);
    const row = await pagePoint(step.click);
    await Pen(finger.cdp, 'mouseMoved', row, 0);
    await Pen(finger.cdp, 'mousePressed', row, 1);
    assert.deepEqual(await WaitForOutline(page, kFirstRowArea), kFirstRowArea);
    await Pen(finger.cdp, 'mouseReleased', row, 0);
  });
  assert.deepEqual(page.errors, []);
});

// Moves the mouse to screen pixel (x, y) and waits until the program has
// taken the move: by then it has taken, and acted on, every pointer event
// before it.
async function MouseTakenAt(page, [x, y]) {
  const at = PagePoint(await CanvasRect(page), x, y);
  await page.mouse.move(at.x, at.y);
  return WaitFor(() => page.evaluate(([x, y]) => {
    const event = window.kwiboLastTaken;
    return event && event.x === x && event.y === y ? undefined : 'not taken yet';
  }, [x, y]));
}
// On the game's screen, beside its every target.
const kNowhere = [360, 200];

function TouchShown(page) {
  return page.evaluate(() => !document.getElementById('target').hidden ||
                             !document.getElementById('loupe').hidden);
}

test('presses begun or ended beside the picture, or ended where the page never sees, click nothing', async () => {
  const session = await GameSession.Start(served.browser, served.server.url, {
    clicks: [points.spelen, points.dobbellen, points.stoppen],
    page: await TouchDesktop(served.browser),
  });
  const page = session.page;
  const finger = await Finger.On(page);
  await session.Play();  // SPELEN
  await WatchTakenEvents(page);
  const rect = await CanvasRect(page);
  const beside = {x: rect.left - 10, y: rect.top + rect.height / 2};
  const dobbellen = PagePoint(rect, ...points.dobbellen);
  const game = await ReadScreen(page);

  // Pressed on the black margin and let go over DOBBELLEN: with the mouse,
  // and with a finger.
  await page.mouse.move(beside.x, beside.y);
  await page.mouse.down();
  await page.mouse.move(dobbellen.x, dobbellen.y, {steps: 3});
  await page.mouse.up();
  assert.equal(await MouseTakenAt(page, kNowhere), undefined);
  await finger.Touch('touchStart', beside);
  await finger.MoveToPagePoint(dobbellen);
  await finger.Up();
  assert.ok((await ReadScreen(page)).equals(game), 'a press beside the picture threw');
  await session.Play();  // DOBBELLEN, the game's first throw

  // The mouse pressed on DOBBELLEN, and let go while the page was hidden (its
  // pointer comes back with no button down, over STOPPEN): no throw, no stop.
  const thrown = await ReadScreen(page);
  await page.mouse.move(dobbellen.x, dobbellen.y);
  await page.mouse.down();
  const stoppen = PagePoint(rect, ...points.stoppen);
  await finger.cdp.send(
      'Input.dispatchMouseEvent', {type: 'mouseMoved', x: stoppen.x, y: stoppen.y, buttons: 0});
  await page.mouse.up();
  assert.equal(await MouseTakenAt(page, kNowhere), undefined);
  // A finger on DOBBELLEN whose capture the browser takes from the picture,
  // lifted beside it: nothing thrown, nothing left drawn for it.
  await page.evaluate(() => document.getElementById('picture').addEventListener(
      'pointerdown', (event) => { window.kwiboPressed = event.pointerId; }));
  await finger.Down(points.dobbellen);
  assert.equal(await WaitFor(async () => ((await TouchShown(page)) ? undefined : 'no loupe')), undefined);
  await page.evaluate(
      () => document.getElementById('picture').releasePointerCapture(window.kwiboPressed));
  await finger.MoveToPagePoint(beside);
  await finger.Up();
  assert.equal(await WaitFor(async () => ((await TouchShown(page)) ? 'the loupe stays' : undefined)),
               undefined);
  assert.ok((await ReadScreen(page)).equals(thrown), 'a press ended unseen clicked');
  await session.Play();  // STOPPEN: the mouse is the game's again
  assert.deepEqual(page.errors, []);
});

// Features a browser may refuse, each put into the page before its scripts.
const kRefusals = [
  {what: 'no sound at all', script: () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  }},
  {what: 'a sound refused', script: () => {
    window.AudioContext = class {
      constructor() { throw new DOMException('refused', 'NotSupportedError'); }
    };
  }},
  // The tests' recorder asks for its module as the sound is made; every
  // module asked for after that (the page's speaker) is refused.
  {what: 'the audio worklet refused', script: () => {
    const Recorded = window.AudioContext;
    window.AudioContext = class extends Recorded {
      constructor(...options) {
        super(...options);
        this.audioWorklet.addModule = () => Promise.reject(new DOMException('refused', 'AbortError'));
      }
    };
  }},
  {what: 'storage refused', script: () => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('refused', 'SecurityError'); },
    });
  }},
  {what: 'no service worker', script: () => {
    delete Navigator.prototype.serviceWorker;
  }},
  {what: 'no compiling while downloading', script: () => {
    delete WebAssembly.compileStreaming;
  }},
  {what: 'the whole screen refused', control: true, script: () => {
    Element.prototype.requestFullscreen = function() {
      window.kwiboRefused = true;
      return Promise.reject(new TypeError('refused'));
    };
  }},
  {what: 'the turn to landscape refused', control: true, script: () => {
    screen.orientation.lock = function() {
      window.kwiboRefused = true;
      return Promise.reject(new DOMException('refused', 'NotSupportedError'));
    };
  }},
];

for (const {what, script, control} of kRefusals) {
  test(`${what}: the game plays on a phone by touch`, async () => {
    const session = await GameSession.Start(served.browser, served.server.url, {
      clicks: [points.spelen, points.dobbellen],
      page: {...kPhone, init: script},
    });
    const page = session.page;
    if (control) {
      await page.locator('#fullscreen').tap();
      assert.equal(await WaitFor(() => page.evaluate(
                       () => (window.kwiboRefused ? undefined : 'not asked yet'))),
                   undefined);
    }
    const finger = await Finger.On(page);
    await session.PlayWith((step) => finger.Tap(step.click));  // SPELEN
    await session.PlayWith((step) => finger.Tap(step.click));  // a throw
    assert.deepEqual(page.errors, []);
  });
}

// Pages too small to aim at, and too wide or too high for the picture, with
// a finger on each (a touch on a 1x1 page lands beside its one pixel).
const kOddSizes = [
  {width: 1, height: 1, touched: null}, {width: 100, height: 100, touched: [50, 440]},
  {width: 3000, height: 200, touched: [50, 440]}, {width: 200, height: 3000, touched: [50, 440]},
];

for (const {touched, ...size} of kOddSizes) {
  test(`a ${size.width}x${size.height} page shows the whole picture and plays on at 800x600`, async () => {
    const session = await GameSession.Start(served.browser, served.server.url, {
      clicks: [points.info],
      page: await TouchDesktop(served.browser, size.width, size.height),
    });
    const page = session.page;
    assert.equal(await PictureOnDevicePixels(page), undefined);
    // A finger down, lifted beside the picture. The page's own controls are
    // put away: on a page this small they stand over the picture.
    if (touched) {
      await page.addStyleTag({content: '#controls { display: none !important; }'});
      const finger = await Finger.On(page);
      await finger.Down(touched);
      assert.equal(await WaitFor(async () => ((await TouchShown(page)) ? undefined : 'no loupe')),
                   undefined);
      await finger.MoveToPagePoint({x: -5, y: -5});
      await finger.Up();
    }
    await page.setViewportSize({width: 800, height: 600});
    assert.equal(await WaitFor(async () => (
        (await CanvasRect(page)).height === 600 ? PictureOnDevicePixels(page) : 'not laid out')),
                 undefined);
    await session.Play();  // INFO
    assert.deepEqual(page.errors, []);
  });
}

// Why the picture's canvas is not the game's screen at a whole-number scale
// (every screen pixel a square of `scale` pixels), or nothing.
function PictureOfScreen(page, scale) {
  return page.evaluate((scale) => {
    const read = (id) => {
      const canvas = document.getElementById(id);
      return {width: canvas.width,
              pixels: new Uint32Array(canvas.getContext('2d')
                                          .getImageData(0, 0, canvas.width, canvas.height)
                                          .data.buffer)};
    };
    const picture = read('picture');
    const screen = read('screen');
    if (picture.width !== 640 * scale) return `a picture ${picture.width} wide`;
    for (let i = 0; i < picture.pixels.length; ++i) {
      const x = i % picture.width;
      const y = Math.floor(i / picture.width);
      const shown = screen.pixels[Math.floor(y / scale) * 640 + Math.floor(x / scale)];
      if (picture.pixels[i] !== shown) return `the picture differs at ${x},${y}`;
    }
    return undefined;
  }, scale);
}

test('a size change with a finger down and in the middle of a throw: the press and the throw end in the new size', async () => {
  const session = await GameSession.Start(served.browser, served.server.url, {
    clicks: [points.spelen, points.dobbellen, points.dobbellen],
    page: await TouchDesktop(served.browser, 800, 600),
  });
  const page = session.page;
  const finger = await Finger.On(page);
  await session.Play();  // SPELEN

  // A finger down on DOBBELLEN, the page made larger: the outline and the
  // loupe go, and come back where the finger moves, DOBBELLEN in its new place.
  await session.PlayWith(async (step) => {
    await finger.Down(step.click);
    assert.equal(await WaitFor(async () => ((await TouchShown(page)) ? undefined : 'no loupe')),
                 undefined);
    await page.setViewportSize({width: 1300, height: 980});
    assert.equal(await WaitFor(async () => ((await TouchShown(page)) ? 'the loupe stays' : undefined)),
                 undefined);
    assert.equal(await WaitFor(async () => (
        (await CanvasRect(page)).width === 1280 ? undefined : 'not laid out')), undefined);
    await finger.MoveTo([step.click[0] + 1, step.click[1]]);
    assert.deepEqual(await WaitForOutline(page, kThrowArea), kThrowArea);
    await finger.Up();
  });

  // The page made smaller at the throw's first tone. The program wakes from
  // its sleeps through the page's timers: those that fall due before the page
  // has its new size wait for it, so the size changes within the throw on a
  // machine of any speed (the throw ends late then, but whole).
  await page.exposeFunction('kwiboResize', () => page.setViewportSize({width: 700, height: 500}));
  await page.evaluate(() => {
    const kwibo = window.Module.kwibo;
    const sampleRate = kwibo.audioSampleRate;
    const plainSetTimeout = window.setTimeout.bind(window);
    let resizing = null;
    window.setTimeout = (callback, milliseconds, ...values) => plainSetTimeout(() => {
      if (resizing) {
        resizing.then(() => callback(...values));
      } else {
        callback(...values);
      }
    }, milliseconds);
    window.kwiboTones = 0;
    kwibo.audioSampleRate = function() {
      if (++window.kwiboTones === 1) {
        resizing = window.kwiboResize().then(() => {
          window.kwiboTonesAtResize = window.kwiboTones;
          resizing = null;
        });
      }
      return sampleRate.call(kwibo);
    };
  });
  await session.PlayWith((step) => ClickPixel(page, ...step.click));
  const tones = await page.evaluate(() => [window.kwiboTonesAtResize, window.kwiboTones]);
  assert.ok(tones[0] < tones[1], `the page took its new size after the throw (${tones})`);
  assert.equal(await PictureOfScreen(page, 1), undefined);
  assert.deepEqual(page.errors, []);
});
