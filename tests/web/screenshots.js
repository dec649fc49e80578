// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures of the page, on a desktop (light and dark) and on a phone 360 px wide,
// showing one report, as it opens at 200 % in a window of 1280x800 pixels, with its banner, and on
// a desktop showing a list's roll. Usage: node screenshots.js OUTPUT_FOLDER
import { join } from "node:path";

import { launchBrowser } from "./support/browser.js";
import { listFragment } from "./support/lists.js";
import { servePage } from "./support/server.js";
import { PAGE_DIR } from "./support/page_state.js";

const folder = process.argv[2];
const REPORT = "#population=7&law=A%2B&seed=42";
const LIST = listFragment(
  "Hex\tName\tUWP\n0101\tKestrel Landing\tC430698-9\n0304\t\tX867A75-5\n0512\tQuillon Reach\tB867889-C\n" +
  "1207\tFarrow Deep\tA5519B7-D\n", "42");
const desktop = { viewport: { width: 1000, height: 620 } };
const SCREENS = [
  { file: "web-desktop.png", fragment: REPORT, fullPage: false, options: desktop },
  { file: "web-desktop-dark.png", fragment: REPORT, fullPage: false, options: { ...desktop, colorScheme: "dark" } },
  { file: "web-start-200.png", fragment: "", fullPage: false, options: { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 } },
  { file: "web-phone.png", fragment: REPORT, fullPage: true, options: { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 1 } },
  { file: "web-list.png", fragment: LIST, fullPage: false, options: { viewport: { width: 1000, height: 760 } }, scrollTo: "ListPart" },
];

const server = await servePage(PAGE_DIR);
const browser = await launchBrowser();
try {
  for (const { file, fragment, fullPage, options, scrollTo } of SCREENS) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await page.goto(`${server.url}${fragment}`);
    await page.waitForSelector('main[aria-busy="false"]');
    if (scrollTo) {
      await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
      await page.evaluate((id) => document.getElementById(id).scrollIntoView(), scrollTo);
    }
    await page.screenshot({ path: join(folder, file), fullPage });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
