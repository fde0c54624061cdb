// The page's service worker: keeps every file the game needs in a cache named after the build, so
// the zoo opens without a network and a repeat visit downloads nothing. A new build is fetched
// whole while the old one still plays, and replaces the old cache once it is in.
"use strict";
const BUILD = /* build */ {};
const PREFIX = "zoo-rescue-";
const CACHE = PREFIX + BUILD.version;
// The game's files are asked for under the build's version (index.html does the same), so their
// cached copies never go stale; the page and its manifest keep their plain names.
const GAME_FILE = /^zoo-rescue\./;
const urlOf = (name) => (name === "index.html" ? "./" : GAME_FILE.test(name) ? `${name}?v=${BUILD.version}` : name);

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page's own files checked with the server (the browser's cache may hold an older page);
    // the versioned files are the same wherever they come from.
    await cache.addAll(BUILD.files.map((name) => {
      const url = urlOf(name);
      return new Request(url, { cache: url.includes("?v=") ? "default" : "no-cache" });
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // Any address of the page (with ?log, say) opens the cached page.
    const cached = request.mode === "navigate" ? await cache.match("./") : await cache.match(request);
    return cached || fetch(request);
  })());
});
