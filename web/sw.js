// Keeps the app for offline use: the page and what every variant shares are
// cached when this worker installs; the page sends the files of the variant it
// runs (with or without threads) once it has started. Everything is served
// from the cache first, so a reload without a network shows the app.
const VERSION = '@VERSION@';
const CACHE = 'tintwell-paint-' + VERSION;
const SHARED = @SHARED@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHARED)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('tintwell-paint-') && n !== CACHE)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (!event.data || event.data.cache === undefined) return;
  const files = event.data.cache;
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    for (const file of files) if (!(await cache.match(file))) await cache.add(file);
    event.source && event.source.postMessage({ cached: files.length });
  }));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const fetched = await fetch(request);
    if (fetched.ok) cache.put(request, fetched.clone());
    return fetched;
  }));
});
