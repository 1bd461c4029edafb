// Keeps the whole site for use without a connection: a class with a weak school connection
// loads it once. The build writes the version (from the files' contents) and the list.
const version = "formivia-@VERSION@";
const files = [@FILES@];

self.addEventListener("install", event => {
  event.waitUntil(caches.open(version).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(
    caches.keys()
      .then(names => Promise.all(names.filter(n => n.startsWith("formivia-") && n !== version)
                                      .map(n => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The site's own files from the cache first; anything else, and a file not cached, from the
// network.
self.addEventListener("fetch", event => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(version)
      .then(cache => cache.match(event.request, { ignoreSearch: true }))
      .then(hit => hit || fetch(event.request)));
});
