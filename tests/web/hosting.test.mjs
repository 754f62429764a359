// The page as `make run-web` hosts it (tools/serve_page.py): the folder holds a
// gzip and a brotli copy of each file worth compressing, the server sends the
// copy the browser accepts, the game plays from those copies, and the files
// asked for with the build's stamp may be kept for good while everything else
// is asked for again.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import {after, before, test} from 'node:test';
import zlib from 'node:zlib';

import {LaunchBrowser} from './support/browser.mjs';
import {site, sourceFolder} from './support/environment.mjs';
import {GameSession} from './support/game_session.mjs';
import {points} from './support/reference.mjs';

const kKeptForGood = 'public, max-age=31536000, immutable';

// tools/serve_page.py on a free port, once it has said where it listens.
async function Serve(folder) {
  const server = spawn(
      'python3', [path.join(sourceFolder, 'tools', 'serve_page.py'), '--port', '0', folder],
      // A group of its own, so that stopping it stops the Python that a
      // wrapper (pyenv's) may have started for it.
      {stdio: ['ignore', 'pipe', 'ignore'], detached: true});
  const lines = readline.createInterface({input: server.stdout});
  const url = await new Promise((resolve, reject) => {
    server.on('exit', (status) => reject(new Error(`serve_page.py ended with status ${status}`)));
    lines.on('line', (line) => {
      const address = line.match(/http:\/\/\S+\//);
      if (address) resolve(address[0]);
    });
  });
  return {
    url,
    close: () => new Promise((resolve) => {
      server.removeAllListeners('exit');
      server.on('exit', resolve);
      process.kill(-server.pid);
    }),
  };
}

// One request, its body as it came over the wire (node decodes nothing).
function Get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers, agent: false}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({
                           status: response.statusCode,
                           headers: response.headers,
                           body: Buffer.concat(chunks),
                         }));
    }).on('error', reject);
  });
}

function FilesOf(folder) {
  return fs.readdirSync(folder, {recursive: true})
      .filter((name) => fs.statSync(path.join(folder, name)).isFile());
}

let server;
let browser;
before(async () => {
  server = await Serve(site);
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('each file but the images has copies that are smaller and decompress to it', () => {
  const compressors = {
    '.gz': {compress: (bytes) => zlib.gzipSync(bytes, {level: 9}), decompress: zlib.gunzipSync},
    '.br': {compress: zlib.brotliCompressSync, decompress: zlib.brotliDecompressSync},
  };
  const names = FilesOf(site).filter((name) => !/\.(gz|br|png)$/.test(name));
  assert.ok(names.includes('kwibo.wasm') && names.includes('index.html'));
  for (const name of names) {
    const file = fs.readFileSync(path.join(site, name));
    for (const [suffix, {compress, decompress}] of Object.entries(compressors)) {
      const copyPath = path.join(site, name + suffix);
      if (fs.existsSync(copyPath)) {
        const copy = fs.readFileSync(copyPath);
        assert.ok(copy.length < file.length, `${name}${suffix} is no smaller than ${name}`);
        assert.ok(decompress(copy).equals(file), `${name}${suffix} is not ${name}`);
      } else {
        assert.ok(compress(file).length >= file.length, `${name} has no ${suffix} copy`);
      }
    }
  }
});

test('the browser plays from the brotli copies; stamped files are kept, the rest asked again',
     async () => {
       const context = await browser.newContext({viewport: {width: 640, height: 480}});
       const responses = new Map();
       // The page's own requests (its service worker asks again for some).
       context.on('response', async (response) => {
         if (response.request().serviceWorker()) return;
         const address = new URL(response.url());
         responses.set(address.pathname + address.search, await response.allHeaders());
       });
       const session = await GameSession.Start(
           browser, server.url, {clicks: [points.spelen, points.dobbellen], page: {context}});
       while (session.NextStep()) await session.Play();
       assert.deepEqual(session.page.errors, []);
       const stamp = await session.page.evaluate(
           () => new URL(document.querySelector('script[src*="kwibo.js"]').src).search);
       assert.match(stamp, /^\?b=[0-9a-f]{16}$/);
       const expected = {
         '/': 'no-cache',
         [`/kwibo.js${stamp}`]: kKeptForGood,
         [`/kwibo.wasm${stamp}`]: kKeptForGood,
         [`/system.cpf${stamp}`]: kKeptForGood,
       };
       for (const [name, cacheControl] of Object.entries(expected)) {
         const headers = responses.get(name);
         assert.ok(headers, `${name} was not asked for`);
         assert.equal(headers['content-encoding'], 'br', name);
         assert.equal(headers['cache-control'], cacheControl, name);
       }
       const worker = await Get(new URL('service_worker.js', server.url), {});
       assert.equal(worker.headers['cache-control'], 'no-cache');
       await context.close();
     });

test('Accept-Encoding chooses the copy, and a copy older than its file is not sent', async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kwibo-web-hosting-'));
  const folder = path.join(root, 'site');
  fs.cpSync(site, folder, {recursive: true, preserveTimestamps: true});
  const changed = path.join(folder, 'kwibo.webmanifest');
  fs.appendFileSync(changed, '\n');
  const later = new Date(fs.statSync(changed + '.br').mtimeMs + 2000);
  fs.utimesSync(changed, later, later);
  const own = await Serve(folder);
  try {
    const wasm = fs.readFileSync(path.join(folder, 'kwibo.wasm'));
    const cases = [
      {acceptEncoding: undefined, encoding: undefined},
      {acceptEncoding: 'identity', encoding: undefined},
      {acceptEncoding: 'gzip', encoding: 'gzip'},
      {acceptEncoding: 'gzip, deflate, br', encoding: 'br'},
      {acceptEncoding: 'br;q=0, gzip', encoding: 'gzip'},
      {acceptEncoding: '*', encoding: 'br'},
    ];
    for (const {acceptEncoding, encoding} of cases) {
      const headers = acceptEncoding === undefined ? {} : {'accept-encoding': acceptEncoding};
      const response = await Get(new URL('kwibo.wasm', own.url), headers);
      assert.equal(response.status, 200);
      assert.equal(response.headers['content-encoding'], encoding, acceptEncoding);
      assert.equal(response.headers['content-type'], 'application/wasm');
      assert.equal(response.headers.vary, 'Accept-Encoding');
      const body = {gzip: zlib.gunzipSync, br: zlib.brotliDecompressSync}[encoding]?.(
                       response.body) ?? response.body;
      assert.ok(body.equals(wasm), `${acceptEncoding}: not kwibo.wasm`);
    }
    const stale = await Get(new URL('kwibo.webmanifest', own.url), {'accept-encoding': 'br, gzip'});
    assert.equal(stale.headers['content-encoding'], undefined);
    assert.ok(stale.body.equals(fs.readFileSync(changed)));

    // The page, asked again with the time it was sent with: unchanged.
    const page = await Get(own.url, {'accept-encoding': 'br'});
    const again = await Get(own.url, {
      'accept-encoding': 'br',
      'if-modified-since': page.headers['last-modified'],
    });
    assert.equal(again.status, 304);
    assert.equal(again.headers['cache-control'], 'no-cache');
  } finally {
    await own.close();
    fs.rmSync(root, {recursive: true, force: true});
  }
});
