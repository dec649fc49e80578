// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page at its own limits, in headless Chromium: 10,000 worlds pasted and "Roll all" clicked,
// then the overview sorted, filtered and searched, "Repeat all" 15 times and Back 15 times, and a
// 4 MB file of lines that are no world opened and rolled. Every main-thread task over 50 ms is
// seen by a PerformanceObserver ("longtask") put in before the page's own scripts; a step's
// figures are its time to the frame painted after it and its longest task. The renderer's memory
// is the resident size of Chromium's renderer processes (from /proc), each after a garbage
// collection. Steps that have not finished within their bound are said so, with how far they got.
// Prints rows of scripts/bench.sh's table, one set for each page folder, for a before and after.
// Usage: node scale_bench.js PAGE_DIR [PAGE_DIR...]
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { launchBrowser } from "../../tests/web/support/browser.js";
import { plainList } from "../../tests/web/support/lists.js";
import { servePage } from "../../tests/web/support/server.js";

const pageDirs = process.argv.slice(2);
const WORLDS = 10_000;
const REPEATS = 15;
const ROLLS = 3;
const MB = 1024 * 1024;
// A bound on each step, so that a page that freezes still gives its figures.
const STEP_BOUND = 120_000;
const HISTORY_BOUND = 300_000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Run in every document before its own scripts: keeps every long task, and whether the list's
// progress was ever shown.
function watchTasks() {
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.longTasks.push({ start: entry.startTime, duration: entry.duration });
  }).observe({ type: "longtask", buffered: true });
  window.progressSeen = false;
  const look = () => {
    const progress = document.getElementById("ListProgress");
    if (progress !== null && !progress.hidden) window.progressSeen = true;
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// Run in the tab: resolves once `done()` holds and a frame has been painted after it, to the time
// from `since`; null when it has not held within `bound` ms. Looks once a frame, so that a page
// working in tasks of its own is never held up by the looking.
const UNTIL_PAINTED = `(done, since, bound) => new Promise((resolve) => {
  const look = () => {
    if (performance.now() - since > bound) { resolve(null); return; }
    if (!done()) { requestAnimationFrame(look); return; }
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - since);
      channel.port2.postMessage(0);
    });
  };
  look();
})`;

// The longest task since `since` (a performance.now() time), after letting the observer report.
async function longestSince(page, since) {
  await page.waitForTimeout(200);
  return page.evaluate((start) => Math.max(0, ...window.longTasks.filter((task) => task.start + task.duration >= start)
    .map((task) => task.duration)), since);
}

// Runs `act` (a function run in the tab, given its argument) and waits for `done` (a function
// text run in the tab) to hold and be painted: {painted, longest}, painted null past the bound.
async function step(page, act, argument, done, bound = STEP_BOUND) {
  const since = await page.evaluate(() => performance.now());
  const painted = await page.evaluate(`(async () => {
    const since = performance.now();
    const wait = (${UNTIL_PAINTED})(${done}, since, ${bound});
    (${act})(${JSON.stringify(argument)});
    return wait;
  })()`);
  return { painted, longest: await longestSince(page, since) };
}

const captionIs = (start) => `() => document.getElementById("OverviewCaption").textContent.startsWith(${JSON.stringify(start)})`;

async function rendererMemory(browser, page) {
  const session = await page.context().newCDPSession(page);
  await session.send("HeapProfiler.collectGarbage");
  await session.detach();
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  let bytes = 0;
  for (const { type, id } of processInfo) {
    if (type !== "renderer") continue;
    try {
      const status = readFileSync(`/proc/${id}/status`, "utf8");
      bytes += Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) * 1024;
    } catch {
      // A renderer that has ended since it was listed holds nothing.
    }
  }
  return bytes;
}

async function openPage(browser, url) {
  const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 1280, height: 720 } });
  await context.addInitScript(watchTasks);
  const page = await context.newPage();
  await page.goto(url);
  // The list's part loads after the window's, once the browser is idle: "Roll all" clicked before
  // it works does nothing.
  await page.waitForSelector('#ListPart[aria-busy="false"]');
  return page;
}

const figure = (value) => (value === null ? "not done" : `${value.toFixed(0)} ms`);
const verdict = (met, why) => (met ? "met" : `missed${why ? `: ${why}` : ""}`);

// Roll all of 10,000 worlds three times, then the overview's sorts, filters and search: each
// figure a median over the rolls or over the overview's steps.
async function rollAndArrange(browser, url, which, rows) {
  const page = await openPage(browser, url);
  // Put in as a paste would leave it, without typing a quarter of a megabyte.
  await page.evaluate((text) => {
    const box = document.getElementById("ListText");
    box.value = text;
    box.dispatchEvent(new Event("input"));
  }, plainList(WORLDS));
  await page.evaluate(() => { window.progressSeen = false; });
  // Three rolls, each with its fresh seed, each done once the caption names its seed.
  const rolls = [];
  for (let i = 0; i < ROLLS; i += 1) {
    const previous = await page.textContent("#OverviewCaption");
    const roll = await step(page, () => document.getElementById("RollAll").click(), null,
      `() => { const c = document.getElementById("OverviewCaption").textContent; return c.startsWith("10") && c !== ${JSON.stringify(previous)}; }`);
    rolls.push(roll);
    if (roll.painted === null) break;
  }
  const progress = await page.evaluate(() => window.progressSeen);
  const rollLongest = median(rolls.map((roll) => roll.longest));
  const rolled = rolls.some((roll) => roll.painted === null) ? null : median(rolls.map((roll) => roll.painted));
  rows.push(`| page${which}: "Roll all" of ${WORLDS.toLocaleString("en")} worlds, longest main-thread task (median of ${rolls.length}) | ${rollLongest.toFixed(0)} ms | to the overview painted: ${figure(rolled)}; progress ${progress ? "shown" : "not shown"} | - | <= 100 ms, progress shown | ${verdict(rollLongest <= 100 && progress)} |`);
  if (rolled === null) return page;
  await page.waitForFunction(() => location.hash.startsWith("#list="), null, { timeout: STEP_BOUND }).catch(() => {});
  const header = (label) => `() => [...document.querySelectorAll("#OverviewHead button")].find((b) => b.textContent === ${JSON.stringify(label)}).click()`;
  const sorted = `() => document.querySelector("#OverviewHead [aria-sort]") !== null`;
  const actions = [
    ["sort by Name", header("Name"), sorted],
    ["sort by Name, descending", header("Name"), `() => document.querySelector("#OverviewHead [aria-sort=descending]") !== null`],
    ["sort by UAP", header("UAP"), sorted],
    ["sort by Secret Society", header("Secret Society"), sorted],
    ["filter: Secret Society", `() => { const s = document.getElementById("KindFilter"); s.value = "SecretSociety"; s.dispatchEvent(new Event("change")); }`, "() => true"],
    ["filter: UAP 7 and above", `() => { const s = document.getElementById("AttitudeFilter"); s.value = "2"; s.dispatchEvent(new Event("change")); }`, "() => true"],
    ["filters cleared", `() => { for (const id of ["KindFilter", "AttitudeFilter"]) { const s = document.getElementById(id); s.value = ""; s.dispatchEvent(new Event("change")); } }`, "() => true"],
    ["search: \"ka\"", `() => { const s = document.getElementById("OverviewSearch"); s.value = "ka"; s.dispatchEvent(new Event("input")); }`, "() => true"],
  ];
  const results = [];
  for (const [name, act, done] of actions) {
    const result = await step(page, act, null, done);
    results.push({ name, ...result });
    if (result.painted === null) break;
  }
  const painted = results.map((result) => result.painted ?? Infinity);
  const longest = Math.max(...results.map((result) => result.longest));
  const each = results.map(({ name, painted: time, longest: task }) => `${name} ${figure(time)} (task ${task.toFixed(0)} ms)`).join("; ");
  rows.push(`| page${which}: sorting and filtering ${WORLDS.toLocaleString("en")} worlds, each painted | median ${figure(median(painted))}, slowest ${figure(Math.max(...painted))}; longest task ${longest.toFixed(0)} ms | ${each} | - | <= 150 ms each, no task over 100 ms | ${verdict(Math.max(...painted) <= 150 && longest <= 100)} |`);
  return page;
}

// Repeat all 15 times, then Back 15 times, on the roll of 10,000 worlds: the renderer's memory
// after the first roll and after the last Back.
async function repeatAndBack(browser, page, which, rows) {
  const first = await rendererMemory(browser, page);
  const started = Date.now();
  const captions = [await page.textContent("#OverviewCaption")];
  let done = 0;
  const left = () => Math.max(1, HISTORY_BOUND - (Date.now() - started));
  for (let i = 0; i < REPEATS; i += 1) {
    const previous = captions.at(-1);
    const result = await step(page, () => document.getElementById("RepeatAll").click(), null,
      `() => { const c = document.getElementById("OverviewCaption").textContent; return c !== "" && c !== ${JSON.stringify(previous)}; }`, left());
    if (result.painted === null) break;
    await page.waitForFunction((caption) => location.hash.includes("seed=") && document.getElementById("OverviewCaption").textContent === caption,
      await page.textContent("#OverviewCaption"), { timeout: left() }).catch(() => {});
    captions.push(await page.textContent("#OverviewCaption"));
    done += 1;
  }
  for (let i = captions.length - 2; i >= 0; i -= 1) {
    const wanted = captions[i];
    const result = await step(page, () => history.back(), null, captionIs(wanted), left());
    if (result.painted === null) break;
    done += 1;
  }
  const last = await rendererMemory(browser, page);
  const seconds = ((Date.now() - started) / 1000).toFixed(0);
  const ratio = last / first;
  rows.push(`| page${which}: "Repeat all" ${REPEATS} times and Back ${REPEATS} times on ${WORLDS.toLocaleString("en")} worlds, renderer memory | ${(last / MB).toFixed(0)} MB after ${done} of ${2 * REPEATS} steps (${seconds} s) | ${(first / MB).toFixed(0)} MB after the first roll | ${ratio.toFixed(2)}x | <= 1.5x, all ${2 * REPEATS} steps | ${verdict(ratio <= 1.5 && done === 2 * REPEATS)} |`);
}

// A 4 MB file of nothing but lines that are no world, opened, then rolled.
async function badLinesFile(browser, url, which, rows, folder) {
  const path = join(folder, "bad-lines.txt");
  writeFileSync(path, "x\n".repeat(2 * 1024 * 1024 - 10));
  const page = await openPage(browser, url);
  const since = await page.evaluate(() => performance.now());
  const started = Date.now();
  await page.setInputFiles("#ListFile", path);
  const opened = await page.waitForFunction(() => document.getElementById("ListMessage").textContent.includes("is open"), null,
    { timeout: STEP_BOUND, polling: 100 }).then(() => Date.now() - started, () => null);
  const openLongest = await longestSince(page, since);
  let roll = { painted: null, longest: 0 };
  if (opened !== null) {
    roll = await step(page, () => document.getElementById("RollAll").click(), null,
      `() => document.getElementById("ListMessage").textContent.startsWith("The list holds no world")`);
  }
  const longest = Math.max(openLongest, roll.longest);
  rows.push(`| page${which}: a 4 MB file of ${(2 * 1024 * 1024 - 10).toLocaleString("en")} lines that are no world, opened and rolled, longest main-thread task | ${longest.toFixed(0)} ms | opened in ${figure(opened)}, rolled in ${figure(roll.painted)} | - | <= 100 ms | ${verdict(longest <= 100)} |`);
  await page.context().close();
}

const browser = await launchBrowser();
const folder = mkdtempSync(join(tmpdir(), "mindwell-scale-bench-"));
const rows = [];
try {
  for (const pageDir of pageDirs) {
    const server = await servePage(pageDir);
    const which = pageDirs.length > 1 ? ` (${pageDir})` : "";
    try {
      const page = await rollAndArrange(browser, server.url, which, rows);
      await repeatAndBack(browser, page, which, rows);
      await page.context().close();
      await badLinesFile(browser, server.url, which, rows, folder);
    } finally {
      await server.close();
    }
  }
} finally {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
}
for (const row of rows) console.log(row);
