// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's memory in the page: the WebAssembly memory's size (its buffer's byteLength) when the
// page is ready and after "Roll all" of 500 and of 2,000 worlds, each list in a fresh tab, beside
// the page's JavaScript heap in use. The memory is found from the outside, whatever the core
// exports: a script run before the page's own keeps every memory a WebAssembly instance exports,
// and Chromium's DevTools protocol gives the heap (Runtime.getHeapUsage). Prints rows of
// scripts/bench.sh's table, one set for each page folder, for a before and after.
// Usage: node memory_bench.js PAGE_DIR [PAGE_DIR...]
import { launchBrowser } from "../../tests/web/support/browser.js";
import { plainList } from "../../tests/web/support/lists.js";
import { servePage } from "../../tests/web/support/server.js";

const pageDirs = process.argv.slice(2);
const COUNTS = [500, 2000];
const MB = 1024 * 1024;

// Run in every document before its own scripts: keeps every WebAssembly memory an instance
// exports, whatever the core itself exposes.
function keepMemories() {
  const kept = [];
  window.wasmMemories = kept;
  const keep = (result) => {
    for (const value of Object.values((result.instance ?? result).exports)) {
      if (value instanceof WebAssembly.Memory) kept.push(value);
    }
    return result;
  };
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) => original(...args).then(keep);
  }
}

async function measure(page, cdp) {
  const wasm = await page.evaluate(() => Math.max(0, ...window.wasmMemories.map((memory) => memory.buffer.byteLength)));
  const heap = await cdp.send("Runtime.getHeapUsage");
  return { wasm, heap: heap.usedSize };
}

// Opens the page in a fresh tab, rolls `count` worlds if asked, and measures: what it showed is
// the overview's caption, or the message or console error that came instead.
async function visit(browser, url, count) {
  const context = await browser.newContext({ serviceWorkers: "block" });
  await context.addInitScript(keepMemories);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector('#ListPart[aria-busy="false"]');
  const cdp = await context.newCDPSession(page);
  let shown = "ready";
  if (count > 0) {
    await page.fill("#ListText", plainList(count));
    await page.click("#RollAll");
    const outcome = await page.waitForFunction((expected) => {
      const caption = document.getElementById("OverviewCaption").textContent;
      const message = document.getElementById("ListMessage").textContent;
      return caption.startsWith(`${expected} worlds`) ? caption : message;
    }, count, { timeout: 60000 }).then((handle) => handle.jsonValue()).catch(() => null);
    shown = outcome ?? `nothing shown${errors.length > 0 ? `; console: ${errors[0].slice(0, 60)}` : ""}`;
  }
  const sizes = await measure(page, cdp);
  await context.close();
  return { ...sizes, shown };
}

const browser = await launchBrowser();
const rows = [];
try {
  for (const folder of pageDirs) {
    const server = await servePage(folder);
    try {
      const which = pageDirs.length > 1 ? ` (${folder})` : "";
      const ready = await visit(browser, server.url, 0);
      rows.push(`| page${which}: the core's memory when ready | ${(ready.wasm / MB).toFixed(1)} MB | ${(ready.heap / MB).toFixed(1)} MB (JavaScript heap in use) | - | (no target) | |`);
      for (const count of COUNTS) {
        const after = await visit(browser, server.url, count);
        const grown = (after.wasm / ready.wasm).toFixed(2);
        rows.push(`| page${which}: the core's memory after "Roll all" of ${count.toLocaleString("en")} worlds | ${(after.wasm / MB).toFixed(1)} MB | ${(after.heap / MB).toFixed(1)} MB (JavaScript heap in use) | ${grown}x ready | bounded (256 MB at most) | shown: ${after.shown} |`);
      }
    } finally {
      await server.close();
    }
  }
} finally {
  await browser.close();
}
for (const row of rows) console.log(row);
