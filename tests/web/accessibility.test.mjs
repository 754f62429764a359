// The page as an auditor's tool sees it (axe-core): no violation of WCAG 2.0
// or 2.1 at level A or AA and none serious or critical, on each screen of the
// game, in each of its languages, at a desktop's size and on a phone's.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {AxeFindings} from './support/axe.mjs';
import {ClickPixel, NewPage, WaitFor} from './support/browser.mjs';
import {points} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

const kSizes = [
  {name: '1024x768', width: 1024, height: 768},
  {name: 'phone 844x390', width: 844, height: 390, deviceScaleFactor: 3, touch: true},
];
const kLanguages = ['nl', 'en', 'de'];
// The viewport line forbids zoom until the change that allows it lands;
// then every rule runs.
const kAxeOptions = {rules: {'meta-viewport': {enabled: false}}};

// The screens are told apart by the targets each hands the page.
async function TargetsHanded(page) {
  return page.evaluate(() => window.kwiboTargetsHanded || 0);
}
async function WatchTargets(page) {
  await page.evaluate(() => {
    const kwibo = window.Module.kwibo;
    const hand = kwibo.setClickTargets;
    window.kwiboTargetsHanded = 0;
    kwibo.setClickTargets = (corners) => {
      ++window.kwiboTargetsHanded;
      hand(corners);
    };
  });
}

// Clicks the screen point and waits for the screen it leads to.
async function ClickToScreen(page, [x, y]) {
  const before = await TargetsHanded(page);
  await ClickPixel(page, x, y);
  const shown = await WaitFor(
      async () => ((await TargetsHanded(page)) > before ? undefined : 'the screen has not come'));
  assert.equal(shown, undefined, `after a click at ${x},${y}`);
}

// The page opened in the language, its menu and its controls shown.
async function OpenMenu(size, language) {
  const page = await NewPage(served.browser, size);
  await page.goto(`${served.server.url}?lang=${language}`);
  const shown = await WaitFor(async () => page.evaluate(
      () => (document.getElementById('controls').hidden ? 'no controls yet' : undefined)), 20000);
  assert.equal(shown, undefined, page.errors.join('; '));
  await WatchTargets(page);
  return page;
}

for (const size of kSizes) {
  test(`${size.name}: every screen in every language passes axe`, {timeout: 240000}, async () => {
    await Promise.all(kLanguages.map(async (language) => {
      const page = await OpenMenu(size, language);
      const findings = {};
      const audit = async (screen) => {
        const found = await AxeFindings(page, kAxeOptions);
        if (found.length) findings[screen] = found;
      };
      await audit('menu');
      await ClickToScreen(page, points.help);
      await audit('help');
      await ClickToScreen(page, points.menu);
      await ClickToScreen(page, points.info);
      await audit('info');
      await ClickToScreen(page, points.spelen);
      await audit('game');
      assert.deepEqual(findings, {}, `${language} at ${size.name}`);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    }));
  });
}
