// The page as a host serves it: one folder with nothing from elsewhere, the
// font fetched from the page's own folder (missing: only the message), EINDE
// giving way to the farewell and a way to start again, and a page served over
// plain http from another machine, with no audio worklets, still playing, and
// the page opened from the disk saying that it must be served.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {LaunchBrowser, NewPage, WaitFor} from './support/browser.mjs';
import {site} from './support/environment.mjs';
import {GameSession} from './support/game_session.mjs';
import {ServeFolder} from './support/page_server.mjs';
import {points} from './support/reference.mjs';
import {ServedPage} from './support/served_page.mjs';

const served = ServedPage();

async function Terminal(page) {
  return page.evaluate(() => ({
                         canvas: !document.getElementById('stage').hidden,
                         shown: !document.getElementById('terminal').hidden,
                         text: document.getElementById('terminal').textContent,
                         again: !document.getElementById('again').hidden,
                       }));
}

test(
    'the folder holds the page, the program and the font; the page asks for nothing else',
    async () => {
      // Beside the compressed copies of its files (hosting.test.mjs).
      const files = fs.readdirSync(site).filter((name) => !/\.(gz|br)$/.test(name));
      assert.deepEqual(files.sort(), [
        'icons', 'index.html', 'kwibo.js', 'kwibo.wasm', 'kwibo.webmanifest', 'service_worker.js',
        'system.cpf', 'system.cpf.NOTICE'
      ]);
      const session = await GameSession.Start(
          served.browser, served.server.url, {clicks: [points.spelen, points.dobbellen]});
      const elsewhere = [];
      await session.page.route('**/*', (route) => {
        if (!route.request().url().startsWith(served.server.url))
          elsewhere.push(route.request().url());
        return route.continue();
      });
      while (session.NextStep()) await session.Play();
      assert.deepEqual(elsewhere, []);
      // The page and its service worker ask for files of the folder only.
      const requested = new Set(served.server.requested);
      for (const name of ['/', '/kwibo.js', '/kwibo.wasm', '/system.cpf', '/service_worker.js']) {
        assert.ok(requested.has(name), `${name} was not asked for`);
      }
      for (const name of requested) {
        assert.ok(fs.existsSync(path.join(site, name)), `${name} is not in the folder`);
      }
      assert.deepEqual(session.page.errors, []);
    });

test(
    'without system.cpf beside the page, the page shows the message and nothing else', async () => {
      const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kwibo-web-no-font-'));
      const folder = path.join(root, 'kwibo');
      fs.cpSync(site, folder, {recursive: true});
      fs.rmSync(path.join(folder, 'system.cpf'));
      const bare = await ServeFolder(root);
      try {
        const page = await NewPage(served.browser);
        await page.goto(bare.url + 'kwibo/');
        const ended =
            await WaitFor(async () => ((await Terminal(page)).shown ? undefined : 'no message'));
        assert.equal(ended, undefined);
        assert.deepEqual(await Terminal(page), {
          canvas: false,
          shown: true,
          text: 'kwibo: the font file "system.cpf" not found (looked in /kwibo)\n',
          again: false,
        });
      } finally {
        await bare.close();
        fs.rmSync(root, {recursive: true, force: true});
      }
    });

test('EINDE: the farewell as a terminal shows it, and the page starts again', async () => {
  const session =
      await GameSession.Start(served.browser, served.server.url, {clicks: [points.einde]});
  const page = session.page;
  const step = await session.Play();
  assert.equal(step.status, 0);
  const ended = await WaitFor(
      async () => ((await Terminal(page)).again ? undefined : 'no way to start again'));
  assert.equal(ended, undefined);
  assert.deepEqual(await Terminal(page), {
    canvas: false,
    shown: true,
    text: 'Adios: tot de volgende keer !!!\n\n',
    again: true,
  });
  // Started again, once the page has loaded anew: the main menu, as at start-up.
  await Promise.all([page.waitForEvent('load'), page.click('#again')]);
  session.next = 1;
  await session.ExpectNextScreens();
  await session.ShowsAsReplayed();
  assert.deepEqual(page.errors, []);
});

test(
    'served over plain http from another machine (no secure context), the game plays', async () => {
      const remote = await LaunchBrowser(['--host-resolver-rules=MAP kwibo.example 127.0.0.1']);
      try {
        const url = served.server.url.replace('127.0.0.1', 'kwibo.example');
        const session = await GameSession.Start(
            remote, url, {clicks: [points.spelen, points.dobbellen, points.dobbellen]});
        assert.equal(await session.page.evaluate(() => window.isSecureContext), false);
        while (session.NextStep()) await session.Play();
        assert.deepEqual(session.page.errors, []);
      } finally {
        await remote.close();
      }
    });

test('opened from the disk, the page says in one line that it must be served, and how', async () => {
  const page = await NewPage(served.browser);
  await page.goto('file://' + path.join(site, 'index.html'));
  const shown = await page.evaluate(() => {
    const line = document.getElementById('served');
    return {shown: !line.hidden, text: line.textContent, stage: !document.getElementById('stage').hidden};
  });
  assert.deepEqual(shown, {
    shown: true,
    text: 'Deze pagina werkt alleen via een webserver: start make run-web, of zet deze map op een statische webserver.',
    stage: false,
  });
  assert.deepEqual(page.errors, []);
});
