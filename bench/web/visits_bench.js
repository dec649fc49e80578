// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A first visit and a returning one (the same browser profile, a new tab), each beside the
// minimal page with the same controls: the bytes over the wire, headers included, counted by a
// proxy in front of the server, and the time from navigation to the first frame painted once the
// page answers input. Served two ways: by a plain server that sends every file as it is and asks
// for revalidation (tests/web/support/server.js), and by scripts/web.sh's server, which sends the
// compressed copies and the cache headers a host should send. Prints rows of scripts/bench.sh's
// table. Usage: node visits_bench.js PAGE_DIR RUNS
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { createServer, connect } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser } from "../../tests/web/support/browser.js";
import { freePort, runServer, servePage } from "../../tests/web/support/server.js";

const [pageDir, runsText = "7"] = process.argv.slice(2);
const runs = Number(runsText);
const here = dirname(fileURLToPath(import.meta.url));
// After the page is ready, the time given to what its service worker does in the background
// (keeping the offline copy, or the browser looking for a new version a second or two after the
// page opened) before the bytes are counted.
const SETTLE_MS = 4000;

// Milliseconds from the navigation's start to the end of the first frame painted after now.
const AFTER_NEXT_PAINT = `new Promise((resolve) => requestAnimationFrame(() => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => resolve(performance.now());
  channel.port2.postMessage(0);
}))`;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// A proxy on the loopback that counts every byte the server sends.
async function countingProxy(url) {
  const target = Number(new URL(url).port);
  let bytes = 0;
  const sockets = new Set();
  const proxy = createServer((client) => {
    const server = connect(target, "127.0.0.1");
    server.on("data", (data) => { bytes += data.length; });
    client.pipe(server);
    server.pipe(client);
    for (const [one, other] of [[client, server], [server, client]]) {
      sockets.add(one);
      one.on("error", () => other.destroy());
      one.on("close", () => { sockets.delete(one); other.destroy(); });
    }
  });
  await new Promise((done) => proxy.listen(0, "127.0.0.1", done));
  return {
    url: `http://127.0.0.1:${proxy.address().port}/`,
    bytes: () => bytes,
    close: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      proxy.close(done);
    }),
  };
}

async function visit(context, proxy, settle) {
  const page = await context.newPage();
  const before = proxy.bytes();
  await page.goto(proxy.url);
  await page.waitForSelector('main[aria-busy="false"]');
  const load = await page.evaluate(AFTER_NEXT_PAINT);
  await page.waitForTimeout(settle);
  const bytes = proxy.bytes() - before;
  await page.close();
  return { load, bytes };
}

// A first visit in a new profile, then a returning one.
async function coldAndWarm(browser, proxy, settle) {
  const context = await browser.newContext();
  const cold = await visit(context, proxy, settle);
  const warm = await visit(context, proxy, settle);
  await context.close();
  return { cold, warm };
}

const floorDir = mkdtempSync(join(tmpdir(), "mindwell-floor-"));
copyFileSync(join(here, "minimal.html"), join(floorDir, "index.html"));
const servers = {
  plain: (folder) => servePage(folder),
  host: async (folder) => {
    const port = await freePort();
    return runServer("python3", [resolve(here, "../../scripts/lib/serve_page.py"), folder, String(port)], port);
  },
};
const browser = await launchBrowser();
const measured = {};
try {
  for (const [way, serve] of Object.entries(servers)) {
    for (const [which, folder] of [["page", pageDir], ["floor", floorDir]]) {
      const server = await serve(folder);
      const proxy = await countingProxy(server.url);
      // The minimal page has no service worker to wait for.
      const settle = which === "page" ? SETTLE_MS : 0;
      await coldAndWarm(browser, proxy, settle);
      measured[`${way} ${which}`] = [];
      for (let i = 0; i < runs; i += 1) measured[`${way} ${which}`].push(await coldAndWarm(browser, proxy, settle));
      await proxy.close();
      await server.close();
    }
  }
} finally {
  await browser.close();
  rmSync(floorDir, { recursive: true, force: true });
}

const of = (key, visitKind, field) => median(measured[key].map((run) => run[visitKind][field]));
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (time) => `${time.toFixed(1)} ms`;
const WAYS = {
  plain: "uncompressed, revalidated (plain server)",
  host: "compressed, cache headers (scripts/web.sh)",
};
for (const [way, name] of Object.entries(WAYS)) {
  for (const visitKind of ["cold", "warm"]) {
    const value = of(`${way} page`, visitKind, "bytes");
    const base = of(`${way} floor`, visitKind, "bytes");
    console.log(`| page: bytes over the wire, ${visitKind} visit, ${name} | ${kb(value)} (median of ${runs}) | ${kb(base)} (minimal page) | ${(value / base).toFixed(2)}x | (no target) | |`);
  }
}
for (const [way, name] of Object.entries(WAYS)) {
  for (const visitKind of ["cold", "warm"]) {
    const value = of(`${way} page`, visitKind, "load");
    const base = of(`${way} floor`, visitKind, "load");
    console.log(`| page: load to first interactive paint, ${visitKind} visit, ${name} | ${ms(value)} (median of ${runs}) | ${ms(base)} (minimal page) | ${(value / base).toFixed(2)}x | as the floor | (no target) |`);
  }
  const warm = of(`${way} page`, "warm", "load");
  const cold = of(`${way} page`, "cold", "load");
  const verdict = warm <= cold ? "met" : `missed: ${(warm / cold).toFixed(2)}x`;
  console.log(`| page: warm visit against cold, ${name} | ${ms(warm)} | ${ms(cold)} (cold visit) | ${(warm / cold).toFixed(2)}x | <= 1x | ${verdict} |`);
}
