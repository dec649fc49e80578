// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the page works: from the navigation's start to the first click on "Input UWP" that
// shows the population list, a first visit and a returning one (the same browser profile, a new
// tab, the service worker at work), on the loopback and on a phone's link (150 ms round trip,
// 1.6 Mbit/s each way, emulated by Chromium), each beside the minimal page with the same controls.
// Both are served by scripts/web.sh's server; every visit's tab first opens another origin, so
// that no visit pays for starting the browser's processes. Pairs alternate which goes first;
// medians. Prints rows of scripts/bench.sh's table. More page folders after RUNS are measured in
// the same rounds, each in rows of its own, for a before and after on a noisy machine. Beside the
// times, the bytes a first visit over the phone's link has received when its first click works.
// Usage: node ready_bench.js PAGE_DIR RUNS [PAGE_DIR...]
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser } from "../../tests/web/support/browser.js";
import { freePort, runServer } from "../../tests/web/support/server.js";

const [pageDir, runsText = "7", ...otherPageDirs] = process.argv.slice(2);
const pageDirs = [pageDir, ...otherPageDirs];
const runs = Number(runsText);
const here = dirname(fileURLToPath(import.meta.url));

const LINKS = {
  local: null,
  phone: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 },
};

// Run in every document before its own scripts: at each change of the document, and every few
// milliseconds besides, clicks "Input UWP" if it is enabled, and notes the time of the first
// click that filled the population list (the minimal page's button is enabled before its script
// can act on it, the page's only once its core can roll).
const CLICK_WHEN_READY = `(() => {
  let done = false;
  const tryClick = () => {
    const button = document.getElementById("Command1");
    const list = document.getElementById("List1");
    if (done || !button || !list || button.disabled) return;
    button.click();
    if (list.options.length > 0) {
      done = true;
      window.readyAt = performance.now();
    }
  };
  new MutationObserver(tryClick).observe(document, { subtree: true, childList: true, attributes: true });
  const timer = setInterval(() => (done ? clearInterval(timer) : tryClick()), 5);
})()`;

// The bytes received over the network when the click worked (readyAt): every response complete by
// then, and of each one under way then the share of its time that had passed, as a throttled
// link brings a response in at an even pace. Read once everything the visit asked for is in.
const BYTES_AT_READY = `(() => {
  const entries = [performance.getEntriesByType("navigation")[0], ...performance.getEntriesByType("resource")];
  let bytes = 0;
  for (const { transferSize, responseStart, responseEnd } of entries) {
    if (responseEnd <= window.readyAt) bytes += transferSize;
    else if (responseStart < window.readyAt) bytes += transferSize * (window.readyAt - responseStart) / (responseEnd - responseStart);
  }
  return bytes;
})()`;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function serve(folder) {
  const port = await freePort();
  return runServer("python3", [resolve(here, "../../scripts/lib/serve_page.py"), folder, String(port)], port);
}

async function visit(context, url, elsewhere, link, keeps) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  if (link) await cdp.send("Network.emulateNetworkConditions", link);
  await page.goto(elsewhere);
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForFunction(() => window.readyAt !== undefined, null, { polling: 20, timeout: 60000 });
  const ready = await page.evaluate("window.readyAt");
  // The page's returning visit finds its service worker in charge: wait until it has kept the page.
  if (keeps) await page.evaluate(() => navigator.serviceWorker.ready.then(() => null));
  await page.waitForLoadState("networkidle");
  const bytes = await page.evaluate(BYTES_AT_READY);
  await page.close();
  return { ready, bytes };
}

async function firstAndReturn(browser, url, elsewhere, link, keeps) {
  const context = await browser.newContext();
  await context.addInitScript(CLICK_WHEN_READY);
  const first = await visit(context, url, elsewhere, link, keeps);
  const again = await visit(context, url, elsewhere, link, keeps);
  await context.close();
  return { first: first.ready, again: again.ready, firstBytes: first.bytes };
}

const floorDir = mkdtempSync(join(tmpdir(), "mindwell-floor-"));
const otherDir = mkdtempSync(join(tmpdir(), "mindwell-other-"));
copyFileSync(join(here, "minimal.html"), join(floorDir, "index.html"));
writeFileSync(join(otherDir, "index.html"), "<!doctype html><title>Elsewhere</title>");
const pageServers = [];
for (const folder of pageDirs) pageServers.push(await serve(folder));
const floorServer = await serve(floorDir);
const otherServer = await serve(otherDir);
const servers = [...pageServers, floorServer, otherServer];
const browser = await launchBrowser();
const measured = {};
try {
  for (const [linkName, link] of Object.entries(LINKS)) {
    const pairs = { floor: [] };
    const order = [...pageServers.map((server, i) => [i, server]), ["floor", floorServer]];
    for (const [which, server] of order) {
      pairs[which] = [];
      await firstAndReturn(browser, server.url, otherServer.url, link, which !== "floor");
    }
    for (let i = 0; i < runs; i += 1) {
      for (const [which, server] of i % 2 === 0 ? order : [...order].reverse()) {
        pairs[which].push(await firstAndReturn(browser, server.url, otherServer.url, link, which !== "floor"));
      }
    }
    measured[linkName] = pairs;
  }
} finally {
  await browser.close();
  for (const server of servers) await server.close();
  rmSync(floorDir, { recursive: true, force: true });
  rmSync(otherDir, { recursive: true, force: true });
}

const TARGETS = { local: { first: 2, again: 1.5 }, phone: { first: 2.5, again: 1 } };
const LINK_NAMES = { local: "loopback", phone: "phone's link (150 ms, 1.6 Mbit/s)" };
const VISIT_NAMES = { first: "first visit", again: "returning visit" };
for (const [index, folder] of pageDirs.entries()) {
  const which = pageDirs.length > 1 ? ` (${folder})` : "";
  for (const linkName of Object.keys(LINKS)) {
    for (const visitKind of ["first", "again"]) {
      const value = median(measured[linkName][index].map((pair) => pair[visitKind]));
      const base = median(measured[linkName].floor.map((pair) => pair[visitKind]));
      const ratio = value / base;
      const target = TARGETS[linkName][visitKind];
      const verdict = ratio <= target ? "met" : `missed: ${(ratio / target).toFixed(2)}x the target`;
      console.log(`| page${which}: ready (a click on Input UWP works), ${VISIT_NAMES[visitKind]}, ${LINK_NAMES[linkName]} | ${value.toFixed(1)} ms (median of ${runs}) | ${base.toFixed(1)} ms (minimal page) | ${ratio.toFixed(2)}x | <= ${target}x | ${verdict} |`);
    }
  }
  const bytes = median(measured.phone[index].map((pair) => pair.firstBytes));
  const base = median(measured.phone.floor.map((pair) => pair.firstBytes));
  console.log(`| page${which}: bytes received when a click on Input UWP first works, first visit, ${LINK_NAMES.phone} | ${Math.round(bytes)} bytes (median of ${runs}) | ${Math.round(base)} bytes (minimal page) | ${(bytes / base).toFixed(2)}x | | |`);
}
