// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's benchmarks, each beside a minimal page with the same controls measured in the same
// run: the bytes a first visit fetches, the time from navigation to the first frame painted once
// the page answers input, and from a click (its press) on a law level to the first frame that shows the
// report. Prints rows of scripts/bench.sh's table. Usage: node web_bench.js PAGE_DIR RUNS
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser } from "../../tests/web/support/browser.js";
import { servePage } from "../../tests/web/support/server.js";

const [pageDir, runsText = "15"] = process.argv.slice(2);
const runs = Number(runsText);
const here = dirname(fileURLToPath(import.meta.url));

// Milliseconds from `since` (a performance.now() time, or the navigation's start) to the end of
// the first frame painted after now: a frame's callback, then a task after its paint.
const AFTER_NEXT_PAINT = `(since) => new Promise((resolve) => requestAnimationFrame(() => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => resolve(performance.now() - since);
  channel.port2.postMessage(0);
}))`;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// One cold visit: the bytes served for it, the load to the first interactive paint, and a click
// on a law level to the report painted.
async function visit(browser, server) {
  // No service worker: its fetches to keep the files would be counted as the page's.
  const context = await browser.newContext({ serviceWorkers: "block" });
  const page = await context.newPage();
  const before = server.bytesSent();
  await page.goto(server.url);
  await page.waitForSelector('main[aria-busy="false"]');
  const load = await page.evaluate(`(${AFTER_NEXT_PAINT})(0)`);
  const bytes = server.bytesSent() - before;

  await page.click("#Command1");
  await page.click('#List1 option[value="7"]');
  // From the press of the button: the list acts on it and is disabled before any click event.
  // The work alone: from the press to the report in the text box, seen by a listener that runs
  // after the page's own (and the tasks it queued at once) are done, before any frame.
  await page.evaluate(`document.getElementById("List2").addEventListener("pointerdown", (event) => {
    window.reportPainted = (${AFTER_NEXT_PAINT})(event.timeStamp);
    window.addEventListener("change", () => { window.reportShown = performance.now() - event.timeStamp; }, { once: true });
  }, { capture: true, once: true })`);
  await page.click('#List2 option[value="A+"]');
  const click = await page.evaluate("window.reportPainted");
  const work = await page.evaluate("window.reportShown");
  if (!(await page.inputValue("#Text1")).startsWith("PSIONIC INSTITUTES PROFILE")) {
    throw new Error("the click showed no report");
  }
  // "Repeat UWP" clicked from the page's own script, timed until the address has changed, the
  // last effect of a new report: its work alone, without the input's way through the browser.
  const repeat = await page.evaluate(async () => {
    const times = [];
    for (let i = 0; i < 51; i += 1) {
      const before = location.hash;
      const start = performance.now();
      document.getElementById("Command2").click();
      while (location.hash === before) await null;
      times.push(performance.now() - start);
    }
    return times.sort((a, b) => a - b)[25];
  });
  await context.close();
  return { bytes, load, click, work, repeat };
}

// The bytes of a first visit that also keeps the offline copy: the service worker fetches the
// page's files once more, icons included (this server asks for revalidation, as a host may).
async function visitKeepingOfflineCopy(browser, server) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const before = server.bytesSent();
  await page.goto(server.url);
  await page.waitForSelector('main[aria-busy="false"]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  const bytes = server.bytesSent() - before;
  await context.close();
  return bytes;
}

const floorDir = mkdtempSync(join(tmpdir(), "mindwell-floor-"));
copyFileSync(join(here, "minimal.html"), join(floorDir, "index.html"));
const page = await servePage(pageDir);
const floor = await servePage(floorDir);
const browser = await launchBrowser();
const measured = { page: [], floor: [] };
try {
  // One visit each first, not counted, so that the browser itself is warm for both.
  await visit(browser, page);
  await visit(browser, floor);
  for (let i = 0; i < runs; i += 1) {
    measured.page.push(await visit(browser, page));
    measured.floor.push(await visit(browser, floor));
  }
  measured.offlineCopy = await visitKeepingOfflineCopy(browser, page);
} finally {
  await browser.close();
  await page.close();
  await floor.close();
  rmSync(floorDir, { recursive: true, force: true });
}

const of = (which, key) => median(measured[which].map((run) => run[key]));
const rows = [
  ["page: size over the wire, WebAssembly included (before compression)", "bytes", (v) => `${(v / 1024).toFixed(1)} KB`, 150 * 1024, "< 150 KB"],
  ["page: load to first interactive paint (cold, localhost)", "load", (v) => `${v.toFixed(1)} ms`, null, "as the floor"],
  ["page: click on a law level to the report painted", "click", (v) => `${v.toFixed(1)} ms`, 16, "<= 16 ms (one frame)"],
  ["page: the same click's work, to the report in the text box before the frame", "work", (v) => `${v.toFixed(1)} ms`, 16, "<= 16 ms (one frame)"],
  ["page: \"Repeat UWP\" clicked by script, its work to the new address (median of 51 a visit)", "repeat", (v) => `${v.toFixed(2)} ms`, 16, "<= 16 ms (one frame)"],
];
for (const [name, key, show, limit, target] of rows) {
  const value = of("page", key);
  const base = of("floor", key);
  const ratio = value / base;
  const verdict = limit === null ? "(no target)" : value <= limit ? "met" : `missed: ${(value / limit).toFixed(2)}x the target`;
  console.log(`| ${name} | ${show(value)} (median of ${runs}) | ${show(base)} (minimal page, same controls) | ${ratio.toFixed(2)}x | ${target} | ${verdict} |`);
}
console.log(`| page: first visit that also keeps the offline copy (service worker) | ${(measured.offlineCopy / 1024).toFixed(1)} KB (one visit) | ${(of("page", "bytes") / 1024).toFixed(1)} KB (the page alone) | ${(measured.offlineCopy / of("page", "bytes")).toFixed(2)}x | (no target) | |`);
