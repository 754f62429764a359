// The page as a screen reader and an auditor's tool see it, on each screen of
// the game (the menu, the four help pages, the info screen, a game, the
// dialog), in each of its languages, at a desktop's size and on a phone's:
// axe-core finds no violation of WCAG 2.0 or 2.1 at level A or AA and none
// serious or critical, Chromium's accessibility tree holds the screen's name
// and a button named as each of its targets, and a page of text has its text
// in the document. The screens are reached by keys.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {AxeFindings} from './support/axe.mjs';
import {NewPage} from './support/browser.mjs';
import {points} from './support/reference.mjs';
import {KeyPress, NewsAfter} from './support/screen_words.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

const kSizes = [
  {name: '1024x768', width: 1024, height: 768},
  {name: 'phone 844x390', width: 844, height: 390, deviceScaleFactor: 3, touch: true},
];
const kLanguages = ['nl', 'en', 'de'];

// What the accessibility tree lacks of the screen's words: its name as a
// heading, and a button for each target.
async function MissingFromTree(cdp, words) {
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const named = (role) => new Set(nodes.filter((node) => !node.ignored && node.role?.value === role)
                                      .map((node) => node.name?.value));
  const headings = named('heading');
  const buttons = named('button');
  const missing = words.targets.map((target) => target.name).filter((name) => !buttons.has(name));
  if (!headings.has(words.title)) missing.push(`the heading "${words.title}"`);
  return missing;
}

// Every screen, in order, each reached from the one before it; `game` counts
// the turns played.
async function* Screens(page) {
  let words = await NewsAfter(page, '');
  const press = async (point) => {
    await KeyPress(page, point);
    words = await NewsAfter(page, words.news);
    return words;
  };
  yield ['menu', words];
  yield ['help page 1', await press(points.help)];
  for (const number of [2, 3, 4]) yield [`help page ${number}`, await press(points.nextPage)];
  await press(points.menu);
  yield ['info', await press(points.info)];
  await press(points.info);
  yield ['a new game', await press(points.spelen)];
  for (let row = 0; row < points.rows.length; ++row) {
    const thrown = await press(points.dobbellen);
    if (row === 0) yield ['the first throw', thrown];
    await press(points.rows[row]);
  }
  yield ['the dialog', words];
}

for (const size of kSizes) {
  test(`${size.name}: every screen in every language, audited`, {timeout: 240000}, async () => {
    await Promise.all(kLanguages.map(async (language) => {
      const page = await NewPage(served.browser, size);
      const cdp = await page.context().newCDPSession(page);
      await page.goto(`${served.server.url}?lang=${language}`);
      const findings = {};
      const names = [];
      for await (const [screen, words] of Screens(page)) {
        names.push(words.title);
        const found = [...await AxeFindings(page),
                       ...(await MissingFromTree(cdp, words)).map((name) => `missing: ${name}`)];
        if (words.targets.length === 0) found.push('no targets');
        if (/^(help|info)/.test(screen) && words.lines.length === 0) found.push('no text');
        if (found.length) findings[screen] = found;
      }
      assert.deepEqual(findings, {}, `${language} at ${size.name}`);
      assert.equal(new Set(names).size, 5, `five screens' names: ${names}`);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    }));
  });
}
