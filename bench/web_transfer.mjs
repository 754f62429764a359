// What a first visit to the page moves over the network, as `make run-web`
// serves it (tools/serve_page.py: compressed copies, cache rules) beside the
// same folder from Python's plain http.server (every file whole), in one
// headless Chromium run. A visit is a fresh browser context, from the
// navigation until the page's service worker controls it, by then having
// fetched every file it keeps. The bytes are counted on the wire: each server
// sits behind a small proxy that adds up what it sends (headers included).
//   node bench/web_transfer.mjs SITE_FOLDER
// Prints a Markdown report; exits 1 when the goal (<= 90 kB) is missed.
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import net from 'node:net';
import path from 'node:path';
import readline from 'node:readline';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '..', 'web', 'package.json'));
const {chromium} = require('playwright-core');

const [site] = process.argv.slice(2);
const kVisits = 5;
const kGoalBytes = 90000;

// A server started as a program, once it prints its address.
async function StartServer(command, args, addressPattern) {
  // A group of its own, so that stopping it stops the Python that a wrapper
  // (pyenv's) may have started for it.
  const server = spawn(command, args, {stdio: ['ignore', 'pipe', 'ignore'], detached: true});
  const lines = readline.createInterface({input: server.stdout});
  const port = await new Promise((resolve, reject) => {
    server.on('exit', (status) => reject(new Error(`${command} ended with status ${status}`)));
    lines.on('line', (line) => {
      const match = line.match(addressPattern);
      if (match) resolve(Number(match[1]));
    });
  });
  server.removeAllListeners('exit');
  return {port, stop: () => process.kill(-server.pid)};
}

// A proxy in front of a server that counts the bytes the server sends.
async function CountingProxy(port) {
  const proxy = {bytes: 0, sockets: new Set()};
  proxy.server = net.createServer((client) => {
    const upstream = net.connect(port, '127.0.0.1');
    for (const socket of [client, upstream]) {
      proxy.sockets.add(socket);
      socket.on('error', () => {});
      socket.on('close', () => proxy.sockets.delete(socket));
    }
    upstream.on('data', (chunk) => { proxy.bytes += chunk.length; });
    client.pipe(upstream);
    upstream.pipe(client);
  });
  await new Promise((resolve) => proxy.server.listen(0, '127.0.0.1', resolve));
  proxy.url = `http://127.0.0.1:${proxy.server.address().port}/`;
  proxy.close = () => {
    for (const socket of proxy.sockets) socket.destroy();
    proxy.server.close();
  };
  return proxy;
}

async function FirstVisitBytes(browser, proxy) {
  const context = await browser.newContext({viewport: {width: 844, height: 390}});
  const page = await context.newPage();
  const before = proxy.bytes;
  await page.goto(proxy.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                             null, {timeout: 30000});
  const bytes = proxy.bytes - before;
  await context.close();
  return bytes;
}

function Stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return {min: sorted[0], median: sorted[Math.floor(sorted.length / 2)], max: sorted.at(-1)};
}
const Kb = (bytes) => (bytes / 1000).toFixed(1);
const Line = (stats) => `${Kb(stats.min)} / ${Kb(stats.median)} / ${Kb(stats.max)} kB`;

const hosts = {
  served: await StartServer('python3', [path.join(here, '..', 'tools', 'serve_page.py'),
                                        '--port', '0', site], /:(\d+)\//),
  plain: await StartServer('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                       '--directory', site], /port (\d+)/),
};
const proxies = {
  served: await CountingProxy(hosts.served.port),
  plain: await CountingProxy(hosts.plain.port),
};
const browser = await chromium.launch({
  executablePath: process.env.KWIBO_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox'],
});
const visits = {served: [], plain: []};
for (let visit = 0; visit < kVisits; ++visit) {
  for (const name of ['served', 'plain']) {
    visits[name].push(await FirstVisitBytes(browser, proxies[name]));
  }
}
await browser.close();
for (const name of ['served', 'plain']) {
  proxies[name].close();
  hosts[name].stop();
}

const served = Stats(visits.served);
const plain = Stats(visits.plain);
console.log('| Measure | make run-web | python3 -m http.server, same run | Ratio (medians) | Goal |');
console.log('|---|---|---|---|---|');
console.log(`| First visit, bytes sent (min / median / max of ${kVisits}) | ${Line(served)} | ${
    Line(plain)} | ${(served.median / plain.median).toFixed(3)} | <= ${Kb(kGoalBytes)} kB |`);
if (served.max > kGoalBytes) {
  console.log(`goal missed: a first visit sent ${Kb(served.max)} kB`);
  process.exit(1);
}
