// The game offline: every file of one build kept in a cache named by the build's hash, and
// served from there. A new build (a new sw.js) is fetched in the background while the page
// plays on the old one, takes over once it is complete, and deletes the older caches; the page
// uses it from its next load. A file whose hash an earlier build shares is copied from that
// build's cache instead of being downloaded again.
'use strict';

// Filled in by scripts/finish-web.mjs: { version, files: { NAME: HASH } } for every file.
const BUILD = __BUILD__;
const PREFIX = 'escape-room-';
const CACHE = PREFIX + BUILD.version;
// Each cache also keeps the list of its files' hashes, under this name.
const LIST = '.build-files.json';

const urlOf = (name) => new URL(name, self.registration.scope).href;

async function hashOf(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('').slice(0, 16);
}

async function earlierBuilds() {
  const builds = [];
  for (const key of await caches.keys()) {
    if (!key.startsWith(PREFIX) || key === CACHE) continue;
    const cache = await caches.open(key);
    const list = await cache.match(urlOf(LIST));
    if (list) builds.push({ cache, files: await list.json() });
  }
  return builds;
}

async function fileOf(name, hash, earlier) {
  for (const build of earlier) {
    if (build.files[name] !== hash) continue;
    const kept = await build.cache.match(urlOf(name));
    if (kept) return kept;
  }
  const response = await fetch(urlOf(name), { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  // A file of another build (the server changed meanwhile) fails the install, which the
  // browser tries again at a later load.
  if ((await hashOf(response)) !== hash) throw new Error(`${name} is not of build ${BUILD.version}`);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const earlier = await earlierBuilds();
    const cache = await caches.open(CACHE);
    await Promise.all(Object.entries(BUILD.files).map(async ([name, hash]) =>
      cache.put(urlOf(name), await fileOf(name, hash, earlier))));
    await cache.put(urlOf(LIST), new Response(JSON.stringify(BUILD.files),
                                              { headers: { 'Content-Type': 'application/json' } }));
    // Complete: take over now. A page that is open has loaded all it needs already.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith(PREFIX) && key !== CACHE) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

// The name of a request within the build, or null for anything else.
function buildFileOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = decodeURIComponent(url.pathname.slice(scope.pathname.length)) || 'index.html';
  return name in BUILD.files ? name : null;
}

self.addEventListener('fetch', (event) => {
  const name = buildFileOf(event.request);
  if (!name) return;
  // Matched in this build's cache by name, which never creates it again once it is deleted.
  event.respondWith((async () =>
    (await caches.match(urlOf(name), { cacheName: CACHE })) ?? fetch(event.request))());
});
