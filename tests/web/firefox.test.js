// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi: a link shows
// exactly mindwell-cli's report, and Save Details downloads it with CR LF line ends; a whole
// sector's list link opens, and Save all downloads what mindwell-cli writes for that list.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import puppeteer from "puppeteer-core";

import { listFragment, sectorList } from "./support/lists.js";
import { servePage } from "./support/server.js";
import { CLI, PAGE_DIR, asShown, cliReport, fragmentOf } from "./support/page_state.js";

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

// A new tab that records every script error and console error in `problems`.
async function watchedTab() {
  const page = await browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`thrown: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`error: ${message.text()}`);
  });
  return { page, problems };
}

// Clicks the button and gives the bytes of the file it downloads.
async function downloaded(page, button, fileName) {
  await page.click(button);
  const file = join(downloads, fileName);
  // Firefox makes the file empty first and writes it through a .part file beside it.
  const done = () => {
    const files = readdirSync(downloads);
    return files.includes(fileName) && !files.some((name) => name.endsWith(".part")) && statSync(file).size > 0;
  };
  for (let tries = 0; !done(); tries += 1) {
    assert.ok(tries < 100, "no download in 10 s");
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return readFileSync(file);
}

test("in Firefox a link shows mindwell-cli's report, and Save Details downloads its bytes", async () => {
  const { page, problems } = await watchedTab();
  await page.goto(server.url + fragmentOf("7", "A+", "42"));
  await page.waitForSelector('main[aria-busy="false"]');
  const report = cliReport("7", "A+", "42");
  assert.equal(await page.$eval("#Text1", (text) => text.value), asShown(report));
  assert.deepEqual(await downloaded(page, "#Command3", "mindwell-report.txt"), Buffer.from(`${report}\r\n`, "utf8"));
  assert.deepEqual(problems, []);
});

test("in Firefox a whole sector's list link opens, and Save all downloads mindwell-cli's bytes", async () => {
  const sector = join(downloads, "sector.txt");
  writeFileSync(sector, sectorList());
  const { page, problems } = await watchedTab();
  const seed = "20261213";
  // The rebuilt list a link packs: the worlds as the reader reads them, tab-separated.
  const worlds = sectorList().split("\n").slice(2).filter((line) => line !== "")
    .map((line) => `${line.slice(0, 4)}\t${line.slice(5, 25).trim()}\t${line.slice(26, 35)}`);
  const link = server.url + listFragment(`Hex\tName\tUWP\n${worlds.join("\n")}\n`, seed);
  await page.goto(link);
  await page.waitForSelector("#ListResult:not([hidden])");
  const expected = spawnSync(CLI, ["--worlds", sector, "--seed", seed]).stdout;
  assert.deepEqual(await downloaded(page, "#SaveAll", `list-seed-${seed}.txt`), expected);
  assert.deepEqual(problems, []);
});
