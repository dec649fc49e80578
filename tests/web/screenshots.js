// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures of the page, on a desktop (light and dark) and on a phone 360 px wide,
// showing one report, as it opens at 200 % in a window of 1280x800 pixels, with its banner, on
// a desktop and a phone showing a list's roll, and the overview sheet of a 40-world subsector as
// printed on A4. Usage: node screenshots.js OUTPUT_FOLDER
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { launchBrowser } from "./support/browser.js";
import { listFragment, sectorList } from "./support/lists.js";
import { servePage } from "./support/server.js";
import { PAGE_DIR } from "./support/page_state.js";

const folder = process.argv[2];
const REPORT = "#population=7&law=A%2B&seed=42";
const LIST = listFragment(
  "Hex\tName\tUWP\n0101\tKestrel Landing\tC430698-9\n0304\t\tX867A75-5\n0512\tQuillon Reach\tB867889-C\n" +
  "1207\tFarrow Deep\tA5519B7-D\n", "42");
// The first 40 worlds of the tests' invented sector, as a link holds them.
const SUBSECTOR = listFragment(`Hex\tName\tUWP\n${sectorList().split("\n").slice(2, 42)
  .map((line) => `${line.slice(0, 4)}\t${line.slice(5, 25).trim()}\t${line.slice(26, 35)}\n`).join("")}`, "42");
const desktop = { viewport: { width: 1000, height: 620 } };
const phone = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const SCREENS = [
  { file: "web-desktop.png", fragment: REPORT, fullPage: false, options: desktop },
  { file: "web-desktop-dark.png", fragment: REPORT, fullPage: false, options: { ...desktop, colorScheme: "dark" } },
  { file: "web-start-200.png", fragment: "", fullPage: false, options: { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 } },
  { file: "web-phone.png", fragment: REPORT, fullPage: true, options: phone },
  { file: "web-list.png", fragment: LIST, fullPage: false, options: { viewport: { width: 1000, height: 760 } }, scrollTo: "ListPart" },
  { file: "web-list-phone.png", fragment: LIST, fullPage: false, options: phone },
];

// A sheet's first page as Chromium prints it from `button`, as a picture.
async function sheet(page, button, file) {
  await page.goto(`${server.url}${SUBSECTOR}`);
  await page.waitForSelector('#ListPart[aria-busy="false"]');
  await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
  await page.evaluate(() => { window.print = () => {}; });
  await page.click(button);
  const scratch = mkdtempSync(join(tmpdir(), "mindwell-sheet-"));
  try {
    writeFileSync(join(scratch, "sheet.pdf"), await page.pdf({ format: "A4", preferCSSPageSize: true }));
    execFileSync("pdftoppm", ["-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", join(scratch, "sheet.pdf"), file.replace(/\.png$/, "")]);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

const server = await servePage(PAGE_DIR);
const browser = await launchBrowser();
try {
  for (const { file, fragment, fullPage, options, scrollTo } of SCREENS) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await page.goto(`${server.url}${fragment}`);
    await page.waitForSelector('#ListPart[aria-busy="false"]');
    if (scrollTo) {
      await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
      await page.evaluate((id) => document.getElementById(id).scrollIntoView(), scrollTo);
    }
    await page.screenshot({ path: join(folder, file), fullPage });
    await context.close();
  }
  const context = await browser.newContext();
  await sheet(await context.newPage(), "#PrintOverview", join(folder, "web-overview-sheet.png"));
  await sheet(await context.newPage(), "#PrintAll", join(folder, "web-cards-sheet.png"));
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
