// The page played by keys alone. The tour the pointer takes (help, info, a
// game left, a whole game, the dialog, NEE, EINDE): each step's target is
// reached with the arrow keys over the targets' buttons and pressed with
// Enter, and the canvas is compared, pixel for pixel, with the in-memory
// program's screen after the same clicks. Tab's order, on to the page's own
// controls, and the arrow keys' round; and a key pressed while the dice
// roll, which waits for the throw as the window's keys do.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {NewPage, WaitFor} from './support/browser.mjs';
import {GameSession} from './support/game_session.mjs';
import {points} from './support/reference.mjs';
import {KeyFocus, KeyPress, NewsAfter, ScreenWords} from './support/screen_words.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

test('the tour by keys alone', {timeout: 240000}, async () => {
  const session = await GameSession.Start(served.browser, served.server.url);
  const {page} = session;
  while (session.NextStep()) await session.PlayWith((step) => KeyPress(page, step.click));
  const last = session.candidates[0].steps[session.next - 1];
  console.log(`${session.next} steps by keys shown as the in-memory program showed them`);
  assert.equal(last.what, 'EINDE');
  const terminal = await page.evaluate(() => document.getElementById('terminal').textContent);
  assert.equal(terminal, last.printed.map((line) => line + '\n').join(''));
  assert.deepEqual(page.errors, []);
});

// The focused element's name (a target's, or a control's text).
function Focused(page) {
  return page.evaluate(() => document.activeElement.textContent);
}

test('Tab goes through the targets in reading order and on to the page\'s controls', async () => {
  const page = await NewPage(served.browser, {width: 1024, height: 768});
  await page.goto(served.server.url);
  const menu = await NewsAfter(page, '');
  const names = menu.targets.map((target) => target.name);
  assert.deepEqual(names, ['SPELEN', 'HELP', 'INFO', 'EINDE']);
  const controls = await page.evaluate(
      () => [...document.querySelectorAll('#controls button')].filter((b) => !b.hidden).map(
          (b) => b.textContent));
  assert.ok(controls.includes('NL'), `the controls: ${controls}`);
  const visited = [];
  for (let i = 0; i < names.length + controls.length; ++i) {
    await page.keyboard.press('Tab');
    visited.push(await Focused(page));
  }
  assert.deepEqual(visited, [...names, ...controls]);
  // The arrow keys go round the targets alone; the focus brings the arrow.
  for (let i = 0; i < controls.length; ++i) await page.keyboard.press('Shift+Tab');
  assert.equal(await Focused(page), 'EINDE');
  await page.keyboard.press('ArrowDown');
  assert.equal(await Focused(page), 'SPELEN');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  assert.equal(await Focused(page), 'INFO');
  // The arrow is drawn at the next frame.
  const [x1, y1, x2, y2] = menu.targets[2].area;
  const middle = JSON.stringify([Math.floor((x1 + x2) / 2), Math.floor((y1 + y2) / 2)]);
  let arrow;
  const moved = await WaitFor(async () => {
    arrow = await page.evaluate(() => {
      const {left, top} = document.getElementById('arrow').style;
      return JSON.stringify([parseFloat(left) * 6.4, parseFloat(top) * 4.8].map(Math.round));
    });
    return arrow === middle ? undefined : `the arrow is at ${arrow}, not ${middle}`;
  });
  assert.equal(moved, undefined);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a key pressed while the dice roll acts after the throw', async () => {
  const page = await NewPage(served.browser);
  await page.goto(served.server.url);
  let words = await NewsAfter(page, '');
  await KeyPress(page, points.spelen);
  words = await NewsAfter(page, words.news);
  await KeyFocus(page, points.dobbellen);
  // How many screens the program had described at each Enter.
  await page.evaluate(() => {
    const kwibo = window.Module.kwibo;
    const describe = kwibo.describeScreen;
    let described = 0;
    kwibo.describeScreen = (screen) => {
      ++described;
      describe(screen);
    };
    window.kwiboEnters = [];
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') window.kwiboEnters.push(described);
    }, true);
  });
  // DOBBELLEN, then at once die 5, the target before it, while the dice roll.
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Enter');
  const kept = await WaitFor(async () => {
    words = await ScreenWords(page);
    return / vast$/.test(words.targets[words.focused]?.name ?? '') ? undefined : 'not kept';
  });
  assert.equal(kept, undefined, JSON.stringify(words));
  assert.match(words.targets[words.focused].name, /^dobbelsteen 5: /);
  const enters = await page.evaluate(() => window.kwiboEnters);
  assert.deepEqual(enters, [0, 0], 'both keys came before the throw had ended');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
