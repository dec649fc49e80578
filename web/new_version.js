// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offline use and new versions (sw.js): once the page has been opened it comes from the service
// worker's copy. A new version, kept whole by its new worker in the background, waits; the page
// offers it with "A new version is ready: Reload" in a bar at the foot of the screen, and it
// takes over when the user reloads or once no page of the old version is open. Nothing else on
// screen changes until then.
// prompt is the bar that offers it, note its live region, reload its button.
export function keepUpToDate(prompt, note, reload) {
  const workers = navigator.serviceWorker;
  // Without a service worker (an insecure origin) the page still works, from the network.
  if (!workers) return;
  let registration = null;
  let reloading = false;
  // The bar is shown first and its words put in a moment later, so that a screen reader hears
  // them as news in the bar's live region.
  const offer = () => {
    if (!workers.controller || !prompt.hidden) return;
    prompt.hidden = false;
    requestAnimationFrame(() => { note.textContent = "A new version is ready:"; });
  };
  reload.addEventListener("click", () => {
    reloading = true;
    // Taken over already when another of the page's tabs reloaded first.
    if (registration?.waiting) registration.waiting.postMessage("take over");
    else location.reload();
  });
  workers.addEventListener("controllerchange", () => {
    if (reloading) location.reload();
  });
  // The browser asks for the worker's script again after each opening of the page, here always
  // of the server, never of its HTTP cache: a page kept by a host's cache for hours still finds
  // its new version.
  workers.register("sw.js", { updateViaCache: "none" })
    .then((registered) => {
      registration = registered;
      if (registration.waiting) offer();
      registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker.addEventListener("statechange", () => {
          if (worker.state === "installed") offer();
        });
      });
    })
    .catch(() => {});
}
