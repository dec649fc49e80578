// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole sector pasted into the page's list: "Roll all" clicked from the page's own script,
// timed to the first frame painted with the overview, beside the core's rollList alone for the
// same list; and the length of the list's link. Prints rows of scripts/bench.sh's table.
// Usage: node list_bench.js PAGE_DIR RUNS
import { launchBrowser } from "../../tests/web/support/browser.js";
import { sectorList } from "../../tests/web/support/lists.js";
import { builtName } from "../../tests/web/support/page_state.js";
import { servePage } from "../../tests/web/support/server.js";

const [pageDir, runsText = "15"] = process.argv.slice(2);
const runs = Number(runsText);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const list = sectorList();
const server = await servePage(pageDir);
const browser = await launchBrowser();
let measured;
try {
  const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('main[aria-busy="false"]');
  await page.fill("#ListText", list);
  // One roll first, not counted, so that the browser has compiled the code on its way.
  measured = await page.evaluate(async ([count, module]) => {
    const { loadCore } = await import(`./${module}`);
    const core = await loadCore();
    const text = document.getElementById("ListText").value;
    const caption = document.getElementById("OverviewCaption");
    const afterPaint = (since) => new Promise((resolve) => requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - since);
      channel.port2.postMessage(0);
    }));
    const rollAll = async () => {
      const before = caption.textContent;
      const start = performance.now();
      document.getElementById("RollAll").click();
      while (caption.textContent === before) await null;
      return afterPaint(start);
    };
    await rollAll();
    const painted = [];
    const alone = [];
    for (let i = 0; i < count; i += 1) {
      painted.push(await rollAll());
      const start = performance.now();
      core.rollList(text, String(i));
      alone.push(performance.now() - start);
    }
    return { page: painted, core: alone, worlds: document.getElementById("OverviewRows").rows.length };
  }, [runs, builtName("core.js", pageDir)]);
  await page.waitForFunction(() => location.hash.startsWith("#list="));
  measured.link = page.url().length;
  await context.close();
} finally {
  await browser.close();
  await server.close();
}

const lines = list.split("\n").length - 1;
const value = median(measured.page);
const base = median(measured.core);
const verdict = value <= 300 ? "met" : `missed: ${(value / 300).toFixed(2)}x the target`;
console.log(`| page: a sector pasted (${lines} lines, ${measured.worlds} worlds), "Roll all" to the overview painted | ${value.toFixed(1)} ms (median of ${runs}) | ${base.toFixed(1)} ms (the core's rollList alone) | ${(value / base).toFixed(2)}x | <= 300 ms | ${verdict} |`);
console.log(`| page: that sector's list link | ${measured.link} characters | - | - | (no target; Firefox keeps 1,048,576) | |`);
