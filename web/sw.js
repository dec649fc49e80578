// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one version of the page whole, so that it opens at once and offline once it has been
// opened, and a new version never mixes with the old. The page's files come from this copy
// without asking the network; the browser looks for a new version of this worker in the
// background, and the new worker fetches all of its version's files, each checked against its
// hash, before it serves any of them.

// This version's name and its files with their SHA-256, written here by web/make_version.py.
const VERSION = { name: "unbuilt", files: {} };
const CACHE = `mindwell-${VERSION.name}`;
const PAGE = new URL("./", self.location).href;
// The banner at three densities in two formats, of which a browser shows one, and the app's icons.
const PICTURE = /\.(png|webp)$/;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// The file as this version has it. The page is revalidated with the server; a file named by its
// hash is taken from the browser's HTTP cache whenever it is there, even where the server asked
// for revalidation, as the hash check makes that safe. Either is fetched once more past that
// cache when what came is not this version's: a server comparing only dates answers "not
// modified" for a new page deployed with its old date.
async function fetchChecked(file, sha256, modes = [file === "./" ? "no-cache" : "force-cache", "reload"]) {
  for (const cache of modes) {
    const response = await fetch(file, { cache, mode: "same-origin" });
    const body = await response.clone().arrayBuffer();
    if (response.ok && hex(await crypto.subtle.digest("SHA-256", body)) === sha256) return response;
  }
  throw new Error(`${file} is not the one of version ${VERSION.name}`);
}

// Every file the page needs to work, all of them or none; of the pictures, those the browser
// holds already (the banner it chose), the others once they are first shown.
async function keepVersion() {
  const files = Object.entries(VERSION.files);
  const needed = files.filter(([file]) => !PICTURE.test(file));
  const pictures = files.filter(([file]) => PICTURE.test(file));
  const responses = await Promise.all([
    ...needed.map(([file, sha256]) => fetchChecked(file, sha256)),
    ...pictures.map(([file, sha256]) => fetchChecked(file, sha256, ["only-if-cached"]).catch(() => null)),
  ]);
  const cache = await caches.open(CACHE);
  await Promise.all([...needed, ...pictures].map(([file], i) => responses[i] && cache.put(file, responses[i])));
}

// Installed only once every file is kept. A new version then waits until no page of the old one
// is open, or until a page's "Reload" asks it to take over: a page still loading gets all of its
// files from the old version.
self.addEventListener("install", (event) => {
  event.waitUntil(keepVersion());
  // The page itself straight from this version's copy where the browser can, without starting
  // this worker: a returning visit then waits for nothing before its first click. Anything the
  // copy lacks goes to the network, as the worker's own handler would send it.
  event.addRoutes?.({
    condition: { urlPattern: new URLPattern({ pathname: new URL(PAGE).pathname, search: "", baseURL: PAGE }), requestMode: "navigate" },
    source: { cacheName: CACHE },
  });
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CACHE && name.startsWith("mindwell")) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

async function fromVersion(request) {
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  const isPage = request.mode === "navigate" && (url.href === PAGE || url.href === `${PAGE}index.html`);
  const kept = await caches.match(isPage ? PAGE : request, { cacheName: CACHE });
  if (kept) return kept;
  const response = await fetch(request);
  const file = url.pathname.slice(new URL(PAGE).pathname.length);
  if (response.ok && PICTURE.test(file) && file in VERSION.files) {
    await (await caches.open(CACHE)).put(file, response.clone());
  }
  return response;
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(fromVersion(event.request));
});
