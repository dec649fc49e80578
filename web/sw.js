// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's few files, so that it opens and rolls offline once it has been opened. Each
// request goes to the network first, so that a new version is seen at once, and to the cache
// when the network fails.
const CACHE = "mindwell";
const FILES = [
  "./", "index.html", "style.css", "page.js", "core.js", "address.js", "inputs.js",
  "report_file.js", "mindwell_core.js", "mindwell_core.wasm", "banner.png", "icon.svg",
  "icon-192.png", "icon-512.png", "manifest.webmanifest",
  "list.js", "list_link.js", "sheet.js", "list.css", "sheet.css",
];

// The files the page has just loaded are taken from the browser's HTTP cache, not fetched again.
self.addEventListener("install", (event) => {
  const requests = FILES.map((file) => new Request(file, { cache: "force-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

async function networkFirst(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(networkFirst(event.request));
});
