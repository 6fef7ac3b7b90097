// Keeps both programs on the device after one visit: everything but the
// voices is stored when this worker is installed; the voices of the
// language in use are stored as the page fetches them, or when the page
// names the ones it fetched before this worker took over.
const VERSION = 'korvanda-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== VERSION).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

async function fromCacheOrNetwork(request) {
  const cache = await caches.open(VERSION);
  const hit = await cache.match(request, { ignoreSearch: true });
  if (hit) return hit;
  const response = await fetch(request);
  if (response.ok && new URL(request.url).origin === self.location.origin) cache.put(request, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fromCacheOrNetwork(event.request));
});

self.addEventListener('message', (event) => {
  const urls = (event.data && event.data.keep) || [];
  const own = urls.filter((url) => new URL(url, self.location).origin === self.location.origin);
  event.waitUntil(caches.open(VERSION).then((cache) => Promise.all(own.map(async (url) => {
    if (!(await cache.match(url))) await cache.add(url);
  }))));
});
