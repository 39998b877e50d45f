// Keeps the site's files, so the page opens offline after its first visit. A
// new version of the site (a new cache name, written by scripts/web.sh) takes
// the files afresh; the working folder lives in the browser's storage, not here.
const CACHE = "kalvor-@VERSION@";
const FILES = ["./", "index.html", "qtloader.js", "kalvor.js", "kalvor.wasm",
               "manifest.webmanifest", "icon-128.png", "icon-256.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((keys) =>
    Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key)))));
});

// The network first, the kept copy when there is none.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(fetch(event.request).then((response) => {
    const copy = response.clone();
    caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    return response;
  }).catch(() => caches.match(event.request)));
});
