// Keeps the page's files so that, after one visit, the game starts without
// the network. The cache is named after the version and this build's stamp (a
// digest of its files), so a new build served in the same place installs a
// cache of its own and the old one is removed.
//
// The page itself is asked of the network first: a new build's page reaches
// the player at the next visit, and asks for that build's files by their
// stamped names, which no older cache holds. Those stamped files never
// change, so they come from the cache first.
'use strict';

const CACHE = 'kwibo-@KWIBO_VERSION@-@KWIBO_BUILD@';
const STAMP = '@KWIBO_BUILD_QUERY@';
const FILES = [
  './',
  'kwibo.js' + STAMP,
  'kwibo.wasm' + STAMP,
  'system.cpf' + STAMP,
  'kwibo.webmanifest',
  'icons/kwibo-32.png',
  'icons/kwibo-192.png',
  'icons/kwibo-512.png',
  'icons/kwibo-maskable-512.png',
];
// How long the page waits for the network before it takes the kept copy.
const NETWORK_SECONDS = 3;

self.addEventListener('install', (event) => {
  // Where the browser can (Chromium), the page's own request goes out to the
  // network at once, without waiting for this worker, which still answers
  // with the kept page if the network fails: the page arrives a few
  // milliseconds sooner, and still from the network when it answers.
  if (event.addRoutes) {
    // A browser that refuses the route still installs the worker.
    event.waitUntil(event.addRoutes({
      condition: {requestMode: 'navigate'},
      source: 'race-network-and-fetch-handler',
    }).catch(() => {}));
  }
  event.waitUntil(caches.open(CACHE)
                      .then((cache) => cache.addAll(FILES))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.map((name) => {
                        if (name !== CACHE && name.startsWith('kwibo-')) {
                          return caches.delete(name);
                        }
                        return undefined;
                      })))
                      .then(() => {
                        // The page's request starts while this worker starts.
                        if (self.registration.navigationPreload) {
                          return self.registration.navigationPreload.enable();
                        }
                        return undefined;
                      })
                      .then(() => self.clients.claim()));
});

// This build's cache, opened once.
let kept = null;
function Kept() {
  kept = kept || caches.open(CACHE);
  return kept;
}

// The network's answer (the one the browser started already, where it did),
// kept for next time; the kept one when the network fails or takes too long.
function NetworkFirst(request, key, preloaded) {
  const network = Promise.resolve(preloaded)
                      .then((response) => response || fetch(request))
                      .then((response) => {
                        if (response.ok) {
                          const copy = response.clone();
                          Kept().then((cache) => cache.put(key, copy));
                        }
                        return response;
                      });
  const late = new Promise((resolve) => setTimeout(resolve, NETWORK_SECONDS * 1000, null));
  const answered = network.catch(() => null);
  return Promise.race([answered, late]).then((response) => {
    if (response) return response;
    return Kept().then((cache) => cache.match(key).then((copy) => copy || network));
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(NetworkFirst(request, './', event.preloadResponse));
  } else if (url.search === STAMP) {
    event.respondWith(Kept().then(
        (cache) => cache.match(request).then((copy) => copy || fetch(request))));
  } else {
    event.respondWith(NetworkFirst(request, request, null));
  }
});
