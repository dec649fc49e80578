// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offline use and new versions (sw.js): once the page has been opened it comes from the service
// worker's copy, and a new version, kept whole by its new worker in the background, is offered
// with "A new version is ready: Reload". Nothing on screen changes until the user reloads.
export function keepUpToDate(prompt, reload) {
  const workers = navigator.serviceWorker;
  // Without a service worker (an insecure origin) the page still works, from the network.
  if (!workers) return;
  // A page opened from a worker's copy is of that worker's version, so the next worker to take
  // over brings a new one; a page opened from the network is first taken over by its own.
  let controlled = workers.controller !== null;
  workers.addEventListener("controllerchange", () => {
    if (controlled) prompt.hidden = false;
    controlled = true;
  });
  reload.addEventListener("click", () => location.reload());
  // The worker's script is always asked of the server, never of the HTTP cache, and asked at
  // every opening: a page kept by a host's cache for hours still finds its new version.
  workers.register("sw.js", { updateViaCache: "none" })
    .then((registration) => registration.update())
    .catch(() => {});
}
