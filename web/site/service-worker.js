// Keeps every file of the site, so that both programs start and play
// without the network once the site has been visited: each file is
// answered from what was kept, the network only for what was not. A new
// list of files (a new version of the site) is kept afresh, and the old
// one goes once the new one is in use.
'use strict';

importScripts('site-files.js');

const kKept = 'tobrek-' + TOBREK_SITE_FILES.version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kKept)
                      .then((kept) => kept.addAll(['./', ...TOBREK_SITE_FILES.files]))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name.startsWith('tobrek-') && name !== kKept)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kKept)
                        .then((kept) => kept.match(event.request, {ignoreSearch: true}))
                        .then((answer) => answer || fetch(event.request)));
});
