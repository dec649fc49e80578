// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole sector pasted into the page's list: "Roll all" clicked from the page's own script,
// timed to the first frame painted with the overview, beside the core's rollList alone for the
// same list and beside a static page (static_list.html) whose click builds the same rows and
// reports from mindwell-cli's JSON Lines for that list, embedded in it, with the page's style
// sheets; and the length of the list's link. Rounds alternate which goes first; medians. More
// page folders after CLI are measured in the same rounds, each in rows of its own, for a before
// and after on a noisy machine. Prints rows of scripts/bench.sh's table.
// Usage: node list_bench.js PAGE_DIR RUNS CLI [PAGE_DIR...]
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser } from "../../tests/web/support/browser.js";
import { sectorList } from "../../tests/web/support/lists.js";
import { builtName } from "../../tests/web/support/page_state.js";
import { servePage } from "../../tests/web/support/server.js";

const [pageDir, runsText = "15", cli, ...otherPageDirs] = process.argv.slice(2);
const pageDirs = [pageDir, ...otherPageDirs];
const runs = Number(runsText);
const here = dirname(fileURLToPath(import.meta.url));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The static page in a folder of its own: the sector's runs as mindwell-cli writes them for
// seed 42, each with the UWP its hex has in the list, and the page's styles.
function writeStaticPage(list, folder) {
  const listFile = join(folder, "sector.txt");
  writeFileSync(listFile, list);
  const uwps = new Map(list.split("\n").slice(2).filter((line) => line !== "")
    .map((line) => [line.slice(0, 4), line.slice(26, 35)]));
  const runLines = execFileSync(cli, ["--worlds", listFile, "--seed", "42", "--format", "json"], { maxBuffer: 1 << 30 }).toString("utf8");
  const staticRuns = runLines.split("\n").filter((line) => line !== "").map((line) => {
    const run = JSON.parse(line);
    return { ...run, uwp: uwps.get(run.hex) };
  });
  const data = JSON.stringify(staticRuns).replaceAll("<", "\\u003c");
  const styles = readFileSync(join(pageDir, "index.html"), "utf8").match(/<style>[^<]*<\/style>/g).join("\n");
  const html = readFileSync(join(here, "static_list.html"), "utf8").replace("RUNS", () => data).replace("STYLES", () => styles);
  writeFileSync(join(folder, "index.html"), html);
  copyFileSync(join(pageDir, builtName("sheet.css", pageDir)), join(folder, "sheet.css"));
}

// Run in the tab: clicks Roll all and gives the time from the click to the first frame painted
// after the overview's caption is filled.
async function rollAllTimed() {
  const caption = document.getElementById("OverviewCaption");
  caption.textContent = "";
  const start = performance.now();
  document.getElementById("RollAll").click();
  // Looked at after each task rather than each microtask, so that a roll done in a worker can
  // arrive.
  const nextTask = () => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(0);
  });
  while (caption.textContent === "") await nextTask();
  return new Promise((resolve) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve(performance.now() - start);
    channel.port2.postMessage(0);
  }));
}

// Run in the page's tab: the core's rollList alone for the list in the text box.
async function rollListTimed([module, seed]) {
  const { loadCore } = await import(`./${module}`);
  const core = await loadCore();
  const text = document.getElementById("ListText").value;
  const start = performance.now();
  core.rollList(text, seed, "");
  return performance.now() - start;
}

const list = sectorList();
const staticDir = mkdtempSync(join(tmpdir(), "mindwell-static-list-"));
writeStaticPage(list, staticDir);
const servers = [];
const browser = await launchBrowser();
const pages = [];
try {
  for (const folder of [...pageDirs, staticDir]) {
    const server = await servePage(folder);
    servers.push(server);
    const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(server.url);
    const isStatic = folder === staticDir;
    // The static page has no list's part to wait for: it is whole once loaded.
    if (!isStatic) {
      await page.waitForSelector('#ListPart[aria-busy="false"]');
      await page.fill("#ListText", list);
    }
    // One roll first, not counted, so that the browser has compiled the code on its way.
    await page.evaluate(rollAllTimed);
    pages.push({ page, isStatic, module: isStatic ? null : builtName("core.js", folder), painted: [], core: [] });
  }
  for (let i = 0; i < runs; i += 1) {
    for (const entry of i % 2 === 0 ? pages : [...pages].reverse()) {
      entry.painted.push(await entry.page.evaluate(rollAllTimed));
      if (!entry.isStatic) entry.core.push(await entry.page.evaluate(rollListTimed, [entry.module, String(i)]));
    }
  }
  for (const entry of pages) {
    // The worlds shown: the overview's row count where it draws only the rows in view.
    entry.worlds = await entry.page.evaluate(() => {
      const rowCount = document.getElementById("Overview").getAttribute("aria-rowcount");
      return rowCount === null ? document.getElementById("OverviewRows").rows.length : Number(rowCount) - 1;
    });
    if (!entry.isStatic) {
      await entry.page.waitForFunction(() => location.hash.startsWith("#list="));
      entry.link = entry.page.url().length;
    }
  }
} finally {
  await browser.close();
  for (const server of servers) await server.close();
  rmSync(staticDir, { recursive: true, force: true });
}

const lines = list.split("\n").length - 1;
const floor = pages.at(-1);
const floorValue = median(floor.painted);
for (const [index, folder] of pageDirs.entries()) {
  const which = pageDirs.length > 1 ? ` (${folder})` : "";
  const entry = pages[index];
  const value = median(entry.painted);
  const base = median(entry.core);
  const verdict = value <= 300 ? "met" : `missed: ${(value / 300).toFixed(2)}x the target`;
  console.log(`| page${which}: a sector pasted (${lines} lines, ${entry.worlds} worlds), "Roll all" to the overview painted | ${value.toFixed(1)} ms (median of ${runs}) | ${base.toFixed(1)} ms (the core's rollList alone) | ${(value / base).toFixed(2)}x | <= 300 ms | ${verdict} |`);
  const ratio = value / floorValue;
  const against = ratio <= 1.5 ? "met" : `missed: ${(ratio / 1.5).toFixed(2)}x the target`;
  console.log(`| page${which}: that "Roll all" against a static page | ${value.toFixed(1)} ms (median of ${runs}) | ${floorValue.toFixed(1)} ms (static page: the same ${floor.worlds} rows and reports from mindwell-cli's output) | ${ratio.toFixed(2)}x | <= 1.5x | ${against} |`);
  console.log(`| page${which}: that sector's list link | ${entry.link} characters | - | - | (no target; Firefox keeps 1,048,576) | |`);
}
