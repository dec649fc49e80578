// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi: a link shows
// exactly mindwell-cli's report, and Save Details downloads it with CR LF line ends.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import puppeteer from "puppeteer-core";

import { servePage } from "./support/server.js";
import { PAGE_DIR, asShown, cliReport, fragmentOf } from "./support/page_state.js";

let server;
let browser;
let downloads;

before(async () => {
  server = await servePage(PAGE_DIR);
  downloads = mkdtempSync(join(tmpdir(), "mindwell-firefox-"));
  browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
    headless: true,
    // Downloads straight into the test's folder, without asking.
    extraPrefsFirefox: {
      "browser.download.folderList": 2,
      "browser.download.dir": downloads,
      "browser.download.useDownloadDir": true,
      "browser.download.always_ask_before_handling_new_types": false,
    },
  });
});
after(async () => {
  await browser?.close();
  await server.close();
  rmSync(downloads, { recursive: true, force: true });
});

test("in Firefox a link shows mindwell-cli's report, and Save Details downloads its bytes", async () => {
  const page = await browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`thrown: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`error: ${message.text()}`);
  });
  await page.goto(server.url + fragmentOf("7", "A+", "42"));
  await page.waitForSelector('main[aria-busy="false"]');
  const report = cliReport("7", "A+", "42");
  assert.equal(await page.$eval("#Text1", (text) => text.value), asShown(report));

  await page.click("#Command3");
  const file = join(downloads, "mindwell-report.txt");
  // Firefox makes the file empty first and writes it through a .part file beside it.
  const done = () => {
    const files = readdirSync(downloads);
    return files.includes("mindwell-report.txt") && !files.some((name) => name.endsWith(".part")) && statSync(file).size > 0;
  };
  for (let tries = 0; !done(); tries += 1) {
    assert.ok(tries < 100, "no download in 10 s");
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.deepEqual(readFileSync(file), Buffer.from(`${report}\r\n`, "utf8"));
  assert.deepEqual(problems, []);
});
