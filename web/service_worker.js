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

var CACHE = 'kwibo-@KWIBO_VERSION@-@KWIBO_BUILD@';
var STAMP = '@KWIBO_BUILD_QUERY@';
var FILES = [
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
var NETWORK_SECONDS = 3;

self.addEventListener('install', function(event) {
  // Where the browser can (Chromium), the page's own request goes out to the
  // network at once, without waiting for this worker, which still answers
  // with the kept page if the network fails: the page arrives a few
  // milliseconds sooner, and still from the network when it answers.
  if (event.addRoutes) {
    // A browser that refuses the route still installs the worker.
    event.waitUntil(event.addRoutes({
      condition: {requestMode: 'navigate'},
      source: 'race-network-and-fetch-handler',
    }).catch(function() {}));
  }
  event.waitUntil(caches.open(CACHE)
                      .then(function(cache) { return cache.addAll(FILES); })
                      .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys()
                      .then(function(names) {
                        return Promise.all(names.map(function(name) {
                          if (name !== CACHE && name.indexOf('kwibo-') === 0) {
                            return caches.delete(name);
                          }
                        }));
                      })
                      .then(function() {
                        // The page's request starts while this worker starts.
                        if (self.registration.navigationPreload) {
                          return self.registration.navigationPreload.enable();
                        }
                      })
                      .then(function() { return self.clients.claim(); }));
});

// This build's cache, opened once.
var kept = null;
function Kept() {
  kept = kept || caches.open(CACHE);
  return kept;
}

// The network's answer (the one the browser started already, where it did),
// kept for next time; the kept one when the network fails or takes too long.
function NetworkFirst(request, key, preloaded) {
  var network = Promise.resolve(preloaded).then(function(response) {
    return response || fetch(request);
  }).then(function(response) {
    if (response.ok) {
      var copy = response.clone();
      Kept().then(function(cache) { return cache.put(key, copy); });
    }
    return response;
  });
  var late = new Promise(function(resolve) { setTimeout(resolve, NETWORK_SECONDS * 1000, null); });
  var answered = network.catch(function() { return null; });
  return Promise.race([answered, late]).then(function(response) {
    if (response) return response;
    return Kept().then(function(cache) {
      return cache.match(key).then(function(copy) { return copy || network; });
    });
  });
}

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  if (url.origin !== location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(NetworkFirst(request, './', event.preloadResponse));
  } else if (url.search === STAMP) {
    event.respondWith(Kept().then(function(cache) {
      return cache.match(request).then(function(copy) { return copy || fetch(request); });
    }));
  } else {
    event.respondWith(NetworkFirst(request, request, null));
  }
});
