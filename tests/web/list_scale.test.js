// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list's part at the page's own limit of 10,000 worlds: rolled away from the page's thread,
// only the rows and reports in view drawn, sorted, filtered and searched over every world, the
// saved bytes still mindwell-cli's; a roll cancelled; axe on the drawn part. The main thread's
// long tasks are recorded as figures, never asserted on: times belong to bench/.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, afterEach, before, test } from "node:test";

import { axeViolations } from "./support/axe.js";
import { closeTestBed, openTestBed, watchedPage } from "./support/browser.js";
import { plainList } from "./support/lists.js";
import { CLI } from "./support/page_state.js";

// Rolling 10,000 worlds takes seconds on a loaded machine; the tests wait, they do not time.
const LARGE_LIST_WAIT = 180_000;
// Far fewer than the list's worlds: what a view and the rows drawn on either side of it hold.
const MOST_DRAWN = 200;
const LIST = plainList(10_000);

let server;
let browser;
let page;
let problems;
let scratch;
let listPath;

// Run before the page's own scripts: keeps every task of the main thread over 50 ms.
function watchTasks() {
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.longTasks.push(entry.duration);
  }).observe({ type: "longtask", buffered: true });
}

before(async () => {
  ({ server, browser, scratch } = await openTestBed("mindwell-list-scale-"));
  listPath = join(scratch, "list.txt");
  writeFileSync(listPath, LIST);
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 720 } });
  context.setDefaultTimeout(LARGE_LIST_WAIT);
  await context.addInitScript(watchTasks);
  ({ page, problems } = await watchedPage(context));
});
after(() => closeTestBed({ server, browser, scratch }));
afterEach(() => {
  assert.deepEqual(problems.splice(0), []);
});

function cli(seed, format) {
  return spawnSync(CLI, ["--worlds", listPath, "--seed", seed, "--format", format], { maxBuffer: 256 * 1024 * 1024 }).stdout;
}

async function openPage() {
  await page.goto("about:blank");
  await page.goto(server.url);
  await page.waitForSelector('main[aria-busy="false"]');
}

async function paste(text) {
  await page.evaluate((pasted) => {
    const box = document.getElementById("ListText");
    box.value = pasted;
    box.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

// Clicks `button` and waits for the roll it makes; gives its seed.
async function rollWith(button) {
  const previous = page.url();
  await page.click(button);
  await page.waitForFunction((url) => location.href !== url && location.hash.startsWith("#list="), previous);
  return new URL(page.url()).hash.match(/seed=(\d+)/)[1];
}

async function saved(button) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
  return readFileSync(await download.path());
}

// The longest main-thread task since the last call, for the record.
async function longestTask() {
  return page.evaluate(() => Math.max(0, ...window.longTasks.splice(0)));
}

const drawn = () => page.evaluate(() => ({
  rows: document.querySelectorAll("#OverviewRows tr:not(.spacer)").length,
  reports: document.querySelectorAll("#ListReports article").length,
  rowCount: Number(document.getElementById("Overview").getAttribute("aria-rowcount")),
  firstNames: [...document.querySelectorAll("#OverviewRows th")].slice(0, 5).map((name) => name.textContent),
}));

// Sets a filter or the search as a person would.
async function choose(selector, value) {
  if (selector === "#OverviewSearch") await page.fill(selector, value);
  else await page.selectOption(selector, value);
}

test("10,000 worlds: only the rows and reports in view drawn; sorted, filtered and searched over every world; Save all and Save table stay mindwell-cli's; a row leads to its report and back; axe finds nothing", async (t) => {
  await openPage();
  await paste(LIST);
  await longestTask();
  const seed = await rollWith("#RollAll");
  const figures = [`Roll all: ${await longestTask()} ms`];
  const runs = cli(seed, "json").toString("utf8").trimEnd().split("\n").map((line) => JSON.parse(line));
  const texts = cli(seed, "text");
  const table = cli(seed, "csv");

  let shown = await drawn();
  assert.ok(shown.rows < MOST_DRAWN && shown.reports < MOST_DRAWN, `${shown.rows} rows and ${shown.reports} reports drawn`);
  assert.equal(shown.rowCount, 10_001);

  await page.click("#OverviewHead button:text-is('Name')");
  figures.push(`sort by Name: ${await longestTask()} ms`);
  const byName = runs.map((run) => run.world).sort((a, b) => a.localeCompare(b, "en"));
  assert.deepEqual((await drawn()).firstNames, byName.slice(0, 5));
  const cases = [
    ["#AttitudeFilter", "2", runs.filter((run) => Number.parseInt(run.uap_digit, 36) >= 7).length],
    ["#KindFilter", "SecretSociety", runs.filter((run) => Number.parseInt(run.uap_digit, 36) >= 7 &&
      run.institutions.some((institution) => institution.kind === "SecretSociety")).length],
    ["#OverviewSearch", "ka", runs.filter((run) => Number.parseInt(run.uap_digit, 36) >= 7 &&
      run.institutions.some((institution) => institution.kind === "SecretSociety") && run.world.toLowerCase().includes("ka")).length],
  ];
  for (const [selector, value, count] of cases) {
    await choose(selector, value);
    figures.push(`${selector} ${value}: ${await longestTask()} ms`);
    shown = await drawn();
    assert.equal(shown.rowCount, count + 1, `${selector} ${value}`);
    assert.ok(shown.rows <= Math.min(count, MOST_DRAWN), `${selector} ${value}: ${shown.rows} rows drawn`);
  }
  assert.deepEqual(await saved("#SaveAll"), texts);
  assert.deepEqual(await saved("#SaveTable"), table);
  figures.push(`Save all and Save table: ${await longestTask()} ms`);
  for (const selector of ["#AttitudeFilter", "#KindFilter"]) await choose(selector, "");
  await choose("#OverviewSearch", "");
  figures.push(`filters cleared: ${await longestTask()} ms`);
  assert.equal((await drawn()).rowCount, 10_001);

  // Half way down the overview, where no row was drawn before: its name leads to its report,
  // which leads back to it.
  await page.evaluate(() => {
    const frame = document.querySelector(".overview-scroll");
    frame.scrollTop = frame.scrollHeight / 2;
  });
  const name = await page.waitForFunction(() => {
    const frame = document.querySelector(".overview-scroll").getBoundingClientRect();
    const link = [...document.querySelectorAll("#OverviewRows th a")].find((element) => {
      const box = element.getBoundingClientRect();
      return box.top > frame.top + 40 && box.bottom < frame.bottom;
    });
    return link?.textContent;
  }).then((handle) => handle.jsonValue());
  const place = byName.indexOf(name);
  assert.ok(place > 1000, `${name} is world ${place} by name`);
  await page.click(`#OverviewRows th a:text-is('${name}')`);
  assert.ok((await page.evaluate(() => document.activeElement.querySelector("h3")?.textContent)).startsWith(`${name}, UWP`));
  await page.click("#ListReports article:focus .to-row");
  assert.equal(await page.evaluate(() => document.activeElement.closest("#OverviewRows") && document.activeElement.textContent), name);
  assert.deepEqual(await axeViolations(page), []);
  t.diagnostic(`longest main-thread task of each step (recorded, not asserted): ${figures.join("; ")}`);
});

// Lets the worker's first `parts` messages reach the page and holds back the rest, so that Cancel
// comes in the middle of a roll however quickly the machine rolls (a quick one used to finish
// before the progress showed). releaseWorker() lets later workers' messages through again.
async function holdWorkerAfter(parts) {
  await page.evaluate((passing) => {
    const onmessage = Object.getOwnPropertyDescriptor(Worker.prototype, "onmessage");
    window.partsPassed = 0;
    Object.defineProperty(Worker.prototype, "onmessage", {
      ...onmessage,
      set(handler) {
        onmessage.set.call(this, handler && ((event) => {
          if (window.partsPassed < passing) {
            window.partsPassed += 1;
            handler(event);
          }
        }));
      },
    });
    window.releaseWorker = () => Object.defineProperty(Worker.prototype, "onmessage", onmessage);
  }, parts);
}

test("a roll cancelled leaves the page as it was: its roll, its address and its bytes, no part of the new one", async () => {
  await openPage();
  await paste("Kestrel Landing C430698-9\nOrsol B867889-C\n");
  await rollWith("#RollAll");
  const before = {
    url: page.url(),
    caption: await page.textContent("#OverviewCaption"),
    rows: await page.evaluate(() => document.getElementById("OverviewRows").innerHTML),
  };
  const bytes = await saved("#SaveAll");

  await paste(LIST);
  await holdWorkerAfter(3);
  await page.click("#RollAll");
  await page.waitForSelector("#ListProgress:not([hidden])");
  await page.waitForFunction(() => window.partsPassed === 3);
  assert.match(await page.textContent("#ListProgressText"), /^Rolling the list/);
  await page.click("#CancelJob");
  await page.waitForFunction(() => document.getElementById("ListMessage").textContent.startsWith("Cancelled"));
  assert.ok(await page.isHidden("#ListProgress"));
  assert.equal(await page.evaluate(() => document.activeElement.id), "RollAll");
  assert.deepEqual({
    url: page.url(),
    caption: await page.textContent("#OverviewCaption"),
    rows: await page.evaluate(() => document.getElementById("OverviewRows").innerHTML),
  }, before);
  assert.deepEqual(await saved("#SaveAll"), bytes);

  // The core, loaded afresh, rolls the next list.
  await page.evaluate(() => window.releaseWorker());
  await paste("Veyrin A000000-0\n");
  await rollWith("#RollAll");
  assert.equal(await page.textContent("#OverviewCaption"), `1 world, rolled with seed ${new URL(page.url()).hash.match(/seed=(\d+)/)[1]}`);
});
