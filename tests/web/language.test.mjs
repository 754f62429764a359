// The page's language control, a button for each of the game's languages (NL,
// EN, DE): the game in Dutch by default, in another language when the address
// asks for it (?lang=en, in either case) or the player chose it on an earlier
// visit; the choice kept by the browser, an unknown code ignored, and EINDE's
// farewell and the page's own words in the language chosen, its summary and
// the name of its picture among them.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {ClickPixel, NewPage, ReadScreen, WaitFor} from './support/browser.mjs';
import {points, ReferenceSteps} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

// The menu does not depend on the dice: any seed's first screen is the Dutch menu.
const dutchMenu = ReferenceSteps(43200, [])[0].screen();

// The menu's four buttons, whose labels are the menu's only words, and the
// bottom bar with the credit line.
const kTextAreas = [
  [170, 70, 470, 120], [170, 150, 470, 200], [170, 230, 470, 280], [170, 310, 470, 360],
  [0, 460, 639, 479]
];

// Where the page's menu differs from the Dutch one: the areas (by index)
// that hold a difference, and how many differing pixels lie outside them all.
function Differences(screen) {
  const inAreas = new Set();
  let outside = 0;
  for (let i = 0; i < dutchMenu.length; i += 4) {
    if (screen[i] === dutchMenu[i] && screen[i + 1] === dutchMenu[i + 1] &&
        screen[i + 2] === dutchMenu[i + 2]) {
      continue;
    }
    const x = (i / 4) % 640, y = Math.floor(i / 4 / 640);
    const area = kTextAreas.findIndex(([x1, y1, x2, y2]) => x >= x1 && x <= x2 && y >= y1 && y <= y2);
    if (area < 0) {
      ++outside;
    } else {
      inAreas.add(area);
    }
  }
  return {areas: [...inAreas].sort(), outside};
}

// Opens the address and waits until the menu shows (in either language).
async function OpenMenu(page, address) {
  await page.goto(address);
  const shown = await WaitFor(async () => {
    const screen = await ReadScreen(page);
    return Differences(screen).outside === 0 ? undefined : 'no menu yet';
  }, 20000);
  assert.equal(shown, undefined, `${address}: ${page.errors.join('; ')}`);
  return page.evaluate(() => ({
                         lang: document.documentElement.lang,
                         address: location.search,
                         stored: localStorage.getItem('kwibo-language'),
                         pressed: [...document.querySelectorAll('#language button')].map(
                             (b) => `${b.textContent}:${b.getAttribute('aria-pressed')}`),
                         titles: [...document.querySelectorAll('#language button')].map(
                             (b) => b.title),
                         group: document.getElementById('language').getAttribute('aria-label'),
                         fullscreen: document.getElementById('fullscreen').textContent,
                         picture: document.getElementById('picture').getAttribute('aria-label'),
                         description: document.querySelector('meta[name=description]').content,
                       }));
}

async function MenuIsDutch(page) {
  assert.deepEqual(Differences(await ReadScreen(page)), {areas: [], outside: 0});
}
// PLAY, QUIT and the credit line differ from SPELEN, EINDE and the Dutch
// credit line; HELP and INFO read the same in both.
async function MenuIsEnglish(page) {
  assert.deepEqual(Differences(await ReadScreen(page)), {areas: [0, 3, 4], outside: 0});
}
// SPIELEN, HILFE, ENDE and the credit line differ; INFO reads the same.
async function MenuIsGerman(page) {
  assert.deepEqual(Differences(await ReadScreen(page)), {areas: [0, 1, 3, 4], outside: 0});
}

const kTitles = ['Het spel in het Nederlands', 'The game in English', 'Das Spiel auf Deutsch'];

test('Dutch by default; EN switches, is kept for the next visit, and ?lang= chooses', async () => {
  const context = await served.browser.newContext({viewport: {width: 640, height: 480}});
  try {
    const url = served.server.url;
    const page = await NewPage(served.browser, {context});
    let state = await OpenMenu(page, url);
    await MenuIsDutch(page);
    assert.deepEqual(state.pressed, ['NL:true', 'EN:false', 'DE:false']);
    assert.deepEqual(state.titles, kTitles);
    assert.equal(state.group, 'Taal');
    assert.equal(state.lang, 'nl');
    assert.equal(state.picture, 'Het scherm van het spel');
    assert.match(state.description, /^KWIBO, het dobbelspel: /);
    assert.equal(state.stored, null, 'nothing kept before a choice');

    // The control: the page opens again in English, with the choice in its address.
    await Promise.all([page.waitForNavigation(), page.click('#language button[lang=en]')]);
    state = await OpenMenu(page, page.url());
    await MenuIsEnglish(page);
    assert.deepEqual(state, {
      lang: 'en',
      address: '?lang=en',
      stored: 'en',
      pressed: ['NL:false', 'EN:true', 'DE:false'],
      titles: kTitles,
      group: 'Language',
      fullscreen: 'Full screen',
      picture: 'The game\'s screen',
      description: 'KWIBO, the dice game: throw five dice thirteen times and fill in the score sheet.',
    });

    // The next visit, at the plain address, is in English too.
    const next = await NewPage(served.browser, {context});
    state = await OpenMenu(next, url);
    await MenuIsEnglish(next);
    assert.equal(state.lang, 'en');

    // The address wins over what was kept, in either case, and is kept itself.
    state = await OpenMenu(next, url + '?lang=NL');
    await MenuIsDutch(next);
    assert.equal(state.stored, 'nl');
    assert.equal(state.fullscreen, 'Volledig scherm');
    // An unknown code is ignored: what was kept holds.
    state = await OpenMenu(next, url + '?lang=fr');
    await MenuIsDutch(next);
    assert.equal(state.stored, 'nl');
    state = await OpenMenu(next, url + '?lang=EN');
    await MenuIsEnglish(next);
    // The control again, into German.
    await Promise.all([next.waitForNavigation(), next.click('#language button[lang=de]')]);
    state = await OpenMenu(next, next.url());
    await MenuIsGerman(next);
    assert.deepEqual(state, {
      lang: 'de',
      address: '?lang=de',
      stored: 'de',
      pressed: ['NL:false', 'EN:false', 'DE:true'],
      titles: kTitles,
      group: 'Sprache',
      fullscreen: 'Vollbild',
      picture: 'Der Bildschirm des Spiels',
      description: 'KWIBO, das W\u00fcrfelspiel: dreizehnmal mit f\u00fcnf W\u00fcrfeln werfen und ' +
          'den Spielblock f\u00fcllen.',
    });
    assert.deepEqual(page.errors, []);
    assert.deepEqual(next.errors, []);
  } finally {
    await context.close();
  }
});

// The farewell is written as the console shows it, its letters beyond ASCII too.
for (const {code, terminal, again} of [
       {code: 'en', terminal: 'Adios: see you next time !!!\n\n', again: 'Play again'},
       {code: 'de', terminal: 'Adios: bis zum n\u00e4chsten Mal !!!\n\n', again: 'Noch einmal spielen'},
     ]) {
  test(`${code}: the exit gives the farewell and a way to play again in the language`, async () => {
    const page = await NewPage(served.browser);
    await OpenMenu(page, served.server.url + '?lang=' + code);
    await ClickPixel(page, points.einde[0], points.einde[1]);
    const ended = await WaitFor(
        async () => (await page.evaluate(() => !document.getElementById('terminal').hidden)) ?
            undefined :
            'no farewell');
    assert.equal(ended, undefined);
    const shown = await page.evaluate(() => ({
                                        terminal: document.getElementById('terminal').textContent,
                                        again: document.getElementById('again').textContent,
                                      }));
    assert.deepEqual(shown, {terminal, again});
    assert.deepEqual(page.errors, []);
  });
}
