// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page counts of a list's two sheets ("Print overview" and "Print all") for the first 40 and
// the first 500 worlds of the tests' invented sector, on A4 and US Letter, from Chromium's PDF of
// print media; each round a roll with a fresh seed, so counts move by a page or two. More page
// folders are measured in rows of their own, for a before and after.
// Usage: node sheets_bench.js PAGE_DIR ROUNDS [PAGE_DIR...]
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { launchBrowser } from "../../tests/web/support/browser.js";
import { sectorList } from "../../tests/web/support/lists.js";
import { servePage } from "../../tests/web/support/server.js";

const [pageDir, roundsText = "3", ...otherPageDirs] = process.argv.slice(2);
const rounds = Number(roundsText);
const scratch = mkdtempSync(join(tmpdir(), "mindwell-sheets-bench-"));
const browser = await launchBrowser();

function worlds(count) {
  return `${sectorList().split("\n").slice(0, count + 2).join("\n")}\n`;
}

async function pageCounts(dir) {
  const server = await servePage(dir);
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('#ListPart[aria-busy="false"]');
  await page.evaluate(() => { window.print = () => {}; });
  const counts = new Map();
  for (const count of [40, 500]) {
    for (let round = 0; round < rounds; round += 1) {
      const previous = page.url();
      await page.setInputFiles("#ListFile", { name: "sector.sec", mimeType: "text/plain", buffer: Buffer.from(worlds(count)) });
      await page.waitForFunction(() => document.getElementById("ListMessage").textContent.includes("sector.sec"));
      await page.click("#RollAll");
      await page.waitForFunction((url) => location.href !== url && location.hash.startsWith("#list=") &&
        !document.getElementById("ListResult").hidden, previous, { timeout: 120_000 });
      for (const button of ["#PrintOverview", "#PrintAll"]) {
        for (const format of ["A4", "Letter"]) {
          await page.click(button);
          const pdf = join(scratch, "sheet.pdf");
          writeFileSync(pdf, await page.pdf({ format, preferCSSPageSize: true, timeout: 300_000 }));
          const pages = Number(execFileSync("pdfinfo", [pdf]).toString().match(/Pages:\s+(\d+)/)[1]);
          const key = `${button.slice(1)}, ${count} worlds, ${format}`;
          counts.set(key, [...(counts.get(key) ?? []), pages]);
        }
      }
    }
  }
  await context.close();
  await server.close();
  return counts;
}

for (const dir of [pageDir, ...otherPageDirs]) {
  for (const [key, pages] of await pageCounts(dir)) {
    console.log(`${dir}: ${key}: ${Math.min(...pages)} to ${Math.max(...pages)} pages`);
  }
}
await browser.close();
rmSync(scratch, { recursive: true, force: true });
