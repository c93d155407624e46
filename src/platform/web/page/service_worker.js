// Keeps the game playable offline: the files of the build are cached when the worker is
// installed, the pictures when they are first fetched, and every request is answered from the
// cache first. A new build has a new list (files.json holds each file's digest), so its cache
// has a new name and the old one is dropped.
'use strict';
var cachePrefix = 'jigsaw-';

function cacheName(files) {
  return cachePrefix + files.version;
}

self.addEventListener('install', function (event) {
  event.waitUntil(fetch('files.json', { cache: 'no-store' }).then(function (answer) {
    return answer.json();
  }).then(function (files) {
    return caches.open(cacheName(files)).then(function (cache) {
      return cache.addAll(files.files);
    });
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(fetch('files.json', { cache: 'no-store' }).then(function (answer) {
    return answer.json();
  }).then(function (files) {
    return caches.keys().then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.indexOf(cachePrefix) === 0 && name !== cacheName(files);
      }).map(function (name) { return caches.delete(name); }));
    });
  }).catch(function () {}).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  var url = new URL(event.request.url);
  if (url.origin !== self.location.origin || url.pathname.endsWith('/files.json')) return;
  event.respondWith(caches.match(event.request).then(function (cached) {
    if (cached) return cached;
    return fetch(event.request).then(function (answer) {
      // The backdrops and pictures come one by one after the start: each is kept as it arrives.
      if (answer.ok && url.pathname.indexOf('/assets/') >= 0) {
        var copy = answer.clone();
        caches.keys().then(function (names) {
          var current = names.filter(function (name) { return name.indexOf(cachePrefix) === 0; }).pop();
          if (current) caches.open(current).then(function (cache) { cache.put(event.request, copy); });
        });
      }
      return answer;
    });
  }));
});
