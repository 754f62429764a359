// The page as an installed app: Chromium finds it installable (in a
// persistent, non-incognito profile, as a player's); after one visit it starts
// and plays with no server to ask; and a new build served in the same place is
// what the next visit plays, its cache replacing the old one.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {WaitFor} from './support/browser.mjs';
import {chromiumPath, nodeModules, site, sourceFolder} from './support/environment.mjs';
import {GameSession} from './support/game_session.mjs';
import {ServeFolder} from './support/page_server.mjs';
import {points} from './support/reference.mjs';

const require = createRequire(path.join(nodeModules, 'playwright-core', 'package.json'));
const {chromium} = require('playwright-core');

// A copy of the page's folder, served, and a browser with a profile of its
// own on the disk; both removed after `body`.
async function WithProfile(body) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kwibo-web-install-'));
  const folder = path.join(root, 'site');
  fs.cpSync(site, folder, {recursive: true});
  const server = await ServeFolder(folder);
  const context = await chromium.launchPersistentContext(path.join(root, 'profile'), {
    executablePath: chromiumPath,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
    viewport: {width: 844, height: 390},
  });
  try {
    await body({folder, server, context});
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(root, {recursive: true, force: true});
  }
}

// The page's service worker has kept the build's files and controls the page.
async function Kept(page) {
  const wrong = await WaitFor(() => page.evaluate(async () => {
    if (!navigator.serviceWorker.controller) return 'no service worker controls the page';
    const names = await caches.keys();
    const stamp = new URL(document.querySelector('script[src*="kwibo.js"]').src).search.slice(3);
    const kept = names.some((name) => name.startsWith('kwibo-') && name.endsWith('-' + stamp));
    return kept ? undefined : `caches ${names}`;
  }));
  assert.equal(wrong, undefined);
}

test('installable, and after one visit it starts and plays a throw offline', async () => {
  await WithProfile(async ({server, context}) => {
    const first = await GameSession.Start(null, server.url, {clicks: [], page: {context}});
    await Kept(first.page);
    const cdp = await context.newCDPSession(first.page);
    const errors = await WaitFor(async () => {
      const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
      return installabilityErrors.length ? JSON.stringify(installabilityErrors) : undefined;
    });
    assert.equal(errors, undefined);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    await first.page.close();

    // No server at all any more.
    await server.close();
    await context.setOffline(true);
    const offline = await GameSession.Start(
        null, server.url, {clicks: [points.spelen, points.dobbellen], page: {context}});
    while (offline.NextStep()) await offline.Play();
    assert.deepEqual(offline.page.errors, []);
  });
});

test('a new build served in place is the one the next visit plays', async () => {
  await WithProfile(async ({folder, server, context}) => {
    const first = await GameSession.Start(null, server.url, {clicks: [], page: {context}});
    await Kept(first.page);
    const stamp = () => first.page.evaluate(() => document.querySelector('script[src]').src);
    const oldProgram = await stamp();
    await first.page.close();

    // The new build: a changed program, stamped as the build stamps it.
    fs.appendFileSync(path.join(folder, 'kwibo.js'), '\nwindow.kwiboSecondBuild = true;\n');
    execFileSync('cmake', [
      `-DSOURCE=${path.join(sourceFolder, 'web')}`, `-DSITE=${folder}`, '-P',
      path.join(sourceFolder, 'web', 'stamp_build.cmake'),
    ]);

    const next = await GameSession.Start(
        null, server.url, {clicks: [points.spelen, points.dobbellen], page: {context}});
    const page = next.page;
    assert.equal(await page.evaluate(() => window.kwiboSecondBuild), true);
    assert.notEqual(await page.evaluate(() => document.querySelector('script[src]').src),
                    oldProgram);
    while (next.NextStep()) await next.Play();
    // The new build's cache, and no other.
    await Kept(page);
    const caches = await WaitFor(() => page.evaluate(async () => {
      const names = await caches.keys();
      return names.length === 1 ? undefined : `caches ${names}`;
    }));
    assert.equal(caches, undefined);
    assert.deepEqual(page.errors, []);
  });
});
